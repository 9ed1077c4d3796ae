#include "toolkit/cp1251.h"

#include <QStringView>

#include <cerrno>
#include <iconv.h>

namespace toolkit {

QByteArray toWindows1251(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    iconv_t cd = iconv_open("WINDOWS-1251", "UTF-8");
    if (cd == iconv_t(-1)) {
        // Without a converter at least ASCII stays readable.
        for (QChar c : text)
            out.append(c.unicode() < 0x80 ? char(c.unicode()) : '?');
        return out;
    }
    // One character at a time, so that each unmappable one is replaced on its own.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = (text.at(i).isHighSurrogate() && i + 1 < text.size()
                                  && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        QByteArray utf8 = QStringView(text).mid(i, length).toUtf8();
        i += length;
        char *inBuf = utf8.data();
        size_t inLeft = size_t(utf8.size());
        char converted[8];
        char *outBuf = converted;
        size_t outLeft = sizeof converted;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const size_t result = iconv(cd, &inBuf, &inLeft, &outBuf, &outLeft);
        if (result == size_t(-1) || inLeft != 0 || outBuf == converted)
            out.append('?');
        else
            out.append(converted, outBuf - converted);
    }
    iconv_close(cd);
    return out;
}

} // namespace toolkit
