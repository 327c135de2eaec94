/*
 * Keeps a selection as an immutable shared set plus two small sets of differences. Edits touch
 * only the differences, so copies that share the base stay independent. Reading merges the base,
 * less the taken paths, with the added ones in path order. For example, base {a, c} with c taken
 * and b added reads as a, b.
 */
#include "app/sections/storage/SelectedPaths.h"

#include <algorithm>

namespace lumora::app {

namespace {

// One static set, so that begin and end, taken in separate calls, point into the same container.
const SelectedPaths::Set& none() {
    static const SelectedPaths::Set empty;
    return empty;
}

}  // namespace

SelectedPaths::SelectedPaths(Set paths) {
    // An empty set leaves the pointer null, which shared() reads as the empty set.
    if (!paths.empty()) shared_ = std::make_shared<const Set>(std::move(paths));
}

const SelectedPaths::Set& SelectedPaths::shared() const {
    return shared_ ? *shared_ : none();
}

bool SelectedPaths::contains(const std::string& path) const {
    if (added_.contains(path)) return true;
    return shared().contains(path) && !taken_.contains(path);
}

std::size_t SelectedPaths::size() const {
    // Exact only because taken paths all lie in the shared set and added ones never do: 2 - 1 + 1
    // = 2 for the example above.
    return shared().size() - taken_.size() + added_.size();
}

bool SelectedPaths::insert(const std::string& path) {
    // Putting back a taken path just drops its mark; adding it to added_ would count it twice.
    if (taken_.erase(path)) return true;
    if (shared().contains(path)) return false;
    return added_.insert(path).second;
}

bool SelectedPaths::erase(const std::string& path) {
    if (added_.erase(path)) return true;
    // The second insert of the same path into taken_ fails, so erasing twice returns false.
    return shared().contains(path) && taken_.insert(path).second;
}

SelectedPaths::const_iterator SelectedPaths::begin() const {
    return const_iterator(*this, shared().begin(), added_.begin());
}

SelectedPaths::const_iterator SelectedPaths::end() const {
    return const_iterator(*this, shared().end(), added_.end());
}

SelectedPaths::Set SelectedPaths::toSet() const {
    Set all;
    // Paths arrive in ascending order, so the end is the right hint and each insertion takes
    // amortized constant time.
    for (const std::string& p : *this) all.emplace_hint(all.end(), p);
    return all;
}

std::size_t SelectedPaths::held() const {
    return shared().size() + added_.size() + taken_.size();
}

bool SelectedPaths::sameAs(const SelectedPaths& other) const {
    // Compares the shared pointers, not their contents, so false does not prove the selections
    // differ; operator== then compares path by path.
    return shared_ == other.shared_ && added_ == other.added_ && taken_ == other.taken_;
}

bool operator==(const SelectedPaths& a, const SelectedPaths& b) {
    if (a.sameAs(b)) return true;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const SelectedPaths& a, const SelectedPaths::Set& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

SelectedPaths::const_iterator::const_iterator(const SelectedPaths& paths,
                                              Set::const_iterator shared, Set::const_iterator added)
    : paths_(&paths), shared_(shared), added_(added) {
    // The first shared path may itself be taken, so it is skipped before the first read.
    skipTaken();
}

bool SelectedPaths::const_iterator::sharedFirst() const {
    if (shared_ == paths_->shared().end()) return false;
    // No tie can occur, since the two sets have no path in common.
    return added_ == paths_->added_.end() || *shared_ < *added_;
}

SelectedPaths::const_iterator::reference SelectedPaths::const_iterator::operator*() const {
    return sharedFirst() ? *shared_ : *added_;
}

SelectedPaths::const_iterator& SelectedPaths::const_iterator::operator++() {
    if (sharedFirst())
        ++shared_;
    else
        ++added_;
    skipTaken();
    return *this;
}

SelectedPaths::const_iterator SelectedPaths::const_iterator::operator++(int) {
    const_iterator before = *this;
    ++*this;
    return before;
}

void SelectedPaths::const_iterator::skipTaken() {
    const Set& taken = paths_->taken_;
    if (taken.empty()) return;
    while (shared_ != paths_->shared().end() && taken.contains(*shared_)) ++shared_;
}

}  // namespace lumora::app
