// Orders on level objects: any level object can carry an order of its own, shown in an order
// balloon over it, filled product by product and served from a character's tray.
#pragma once

namespace platform {

class Engine;

// Registers `ObjectOrder` and adds `createOrder` and `updateOrderOverhead` to `Object`. Runs
// after `Object` is registered.
void registerObjectOrders(Engine& e);

}  // namespace platform
