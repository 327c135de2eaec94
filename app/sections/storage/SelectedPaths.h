// The storage browser's selection: a set of paths held as a set shared unchanged (a select all,
// a range, a kept selection made off the GUI thread) with the paths added to it and taken from it
// since. A copy shares the set and copies only those changes, so a click, a key or a few paths
// dropped cost what they change, however many paths are selected; freeing or building the shared
// set is the only work in proportion to it. Iterated in path order. Safe to read from several
// threads while none changes it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace lumora::app {

class SelectedPaths {
  public:
    using Set = std::set<std::string>;

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        const_iterator() = default;
        reference operator*() const;
        pointer operator->() const { return &**this; }
        const_iterator& operator++();
        const_iterator operator++(int);
        bool operator==(const const_iterator& other) const {
            return shared_ == other.shared_ && added_ == other.added_;
        }

      private:
        friend class SelectedPaths;
        const_iterator(const SelectedPaths& paths, Set::const_iterator shared,
                       Set::const_iterator added);
        bool sharedFirst() const;
        void skipTaken();

        const SelectedPaths* paths_ = nullptr;
        Set::const_iterator shared_, added_;
    };
    using iterator = const_iterator;

    SelectedPaths() = default;
    // The paths become the shared set.
    SelectedPaths(Set paths);
    SelectedPaths(std::initializer_list<std::string> paths) : SelectedPaths(Set(paths)) {}

    bool contains(const std::string& path) const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // Adds or takes one path; false when it was already so.
    bool insert(const std::string& path);
    bool erase(const std::string& path);

    const_iterator begin() const;
    const_iterator end() const;
    // Every path, in a set of its own: in proportion to the selection.
    Set toSet() const;
    // How many paths this one holds, the shared ones included: what letting it go costs.
    std::size_t held() const;
    // Whether both are the same changes to the same shared set: equal without a look at every
    // path.
    bool sameAs(const SelectedPaths& other) const;

    friend bool operator==(const SelectedPaths& a, const SelectedPaths& b);
    friend bool operator==(const SelectedPaths& a, const Set& b);

  private:
    const Set& shared() const;

    std::shared_ptr<const Set> shared_;
    Set added_;  // none of them in the shared set
    Set taken_;  // each of them in the shared set
};

}  // namespace lumora::app
