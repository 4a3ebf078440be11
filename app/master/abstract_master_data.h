/// The common base of the master-data tables; it carries no data of its own.
#pragma once

namespace HC {

class AbstractMasterData {
  public:
    virtual ~AbstractMasterData() = default;
};

}  // namespace HC
