// What the storage browser's content area shows for the folder: the no-access placeholder, or
// the not-answering one when its disk does not answer (whatever rows there are), a spinner while
// the first listing runs, the rows as a table or as large rows, or the empty-folder placeholder,
// which says when hidden items are all there is.
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace lumora::app::storage {

enum class DiskContentCase { noAccess, notAnswering, spinner, largeRows, table, empty };

struct DiskContentInput {
    bool unreadable = false;
    bool loading = false;
    bool rowsEmpty = true;
    bool largeRows = false;
    bool notAnswering = false;  // unreadable because its disk does not answer
};
DiskContentCase contentCase(const DiskContentInput& input);

struct Placeholder {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString buttonTitle MEMBER buttonTitle)

  public:
    QString symbol;
    QString title;
    QString subtitle;     // empty when none
    QString buttonTitle;  // empty when none
    bool operator==(const Placeholder&) const = default;
};
// The placeholder of the no-access, not-answering and empty cases; an empty one for the others.
Placeholder placeholder(DiskContentCase shown, std::int64_t hiddenCount);

// The raw name QML switches on.
QString contentCaseName(DiskContentCase shown);

}  // namespace lumora::app::storage
