// Image sizes for the nodes built from image references, and the text measure of labels.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "vm/State.h"

namespace platform {

struct ImageSize {
    double width = 0, height = 0;
    int frames = 1;
};

// The sizes of images by resource reference "<id>:<section>": first the data's size table (the
// global `imageSizes`, reference -> {width, height, frames}), then the images of the resource
// manifest script/CompiledResources, read once, when a size is first asked for.
class ImageSizes {
  public:
    std::optional<ImageSize> find(vm::State& S, std::string_view reference);
    // Whether a resource of any kind answers to the reference: the size table's, else one the
    // manifest lists.
    bool has(vm::State& S, std::string_view reference);

  private:
    void readManifest(vm::State& S);
    bool read_ = false;
    std::map<std::string, ImageSize, std::less<>> manifest_;
    std::set<std::string, std::less<>> listed_;
};

// The reference an image name stands for on a node: a name with a section as it is, else the
// name in the node's `defaultSection`; "" for no name.
std::string imageReference(vm::Table* node, std::string_view name);

// The deterministic text measure of labels: each character advances kTextAdvance times the text
// size, each line is the text size high.
constexpr double kTextAdvance = 0.5;
constexpr double kDefaultTextSize = 30;
struct TextBox {
    double width = 0, height = 0;
};
TextBox measureText(std::string_view text, double textSize);

}  // namespace platform
