#include "engine/scene/FieldCopy.h"

#include <vector>

#include "engine/scene/FieldVisitor.h"

namespace engine {
namespace {

class AddressCollector final : public FieldVisitor {
 public:
  void Visit(std::string_view, FieldSlot& slot) override { addresses.push_back(slot.Address()); }
  std::vector<const void*> addresses;
};

// Both sides list the same fields in the same order, so the n-th slot matches the n-th address.
class AddressCopier final : public FieldVisitor {
 public:
  AddressCopier(const std::vector<const void*>& sources, const CloneMap& clones)
      : sources_(sources), clones_(clones) {}
  void Visit(std::string_view, FieldSlot& slot) override {
    if (next_ < sources_.size()) slot.CopyFrom(sources_[next_++], clones_);
  }

 private:
  const std::vector<const void*>& sources_;
  const CloneMap& clones_;
  std::size_t next_ = 0;
};

}  // namespace

void CopySerialisedFields(Component& source, Component& target, const CloneMap& clones) {
  AddressCollector collector;
  source.Visit(collector);
  if (collector.addresses.empty()) return;
  AddressCopier copier(collector.addresses, clones);
  target.Visit(copier);
}

}  // namespace engine
