-- A story room: nobody is treated here, so nothing can be ordered and no patient comes.
levelDesc = levelDesc or {}
levelDesc.productSettings = {}
levelDesc.groupSizeChances = {}
levelDesc.customerChances = {}
