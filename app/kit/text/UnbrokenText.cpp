#include "app/kit/text/UnbrokenText.h"

#include <QTextBoundaryFinder>

namespace lumora::app {

QString unbrokenText(const QString& text) {
    QString joined = text;
    // A no-break space holds its neighbours together where an ordinary one would let go.
    joined.replace(QChar(u' '), QChar(0x00A0));
    QString out;
    out.reserve(joined.size() * 2);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, joined);
    qsizetype from = 0;
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < joined.size();
         at = lines.toNextBoundary()) {
        out += QStringView(joined).sliced(from, at - from);
        out += QChar(0x2060);  // the word joiner: no break on either side
        from = at;
    }
    out += QStringView(joined).sliced(from);
    return out;
}

}  // namespace lumora::app
