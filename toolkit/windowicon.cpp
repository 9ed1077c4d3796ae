#include "toolkit/windowicon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>

namespace toolkit {

namespace {

// Stands for the icon that QIcon::addFile would make and makes it on first use.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(const QString &path)
        : m_path(path)
    {
    }

    // QIcon asks an engine in device pixels. A plain pixmap is asked for at a ratio of 1, which
    // hands the size through unchanged; a pixmap for a given ratio goes through the hook, where
    // the real icon is asked the way QIcon would ask its own engine.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto &argument = *static_cast<QIconEngine::ScaledPixmapArgument *>(data);
            argument.pixmap = icon().pixmap(argument.size / argument.scale, argument.scale, argument.mode,
                                            argument.state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    bool isNull() override { return m_path.isEmpty(); }

    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

    QIconEngine *clone() const override { return new DeferredIconEngine(m_path); }

private:
    const QIcon &icon()
    {
        if (!m_made) {
            m_made = true;
            m_icon.addFile(m_path);
        }
        return m_icon;
    }

    QString m_path;
    QIcon m_icon;
    bool m_made = false;
};

} // namespace

QIcon windowIcon(const QString &path)
{
    static QHash<QString, QIcon> icons;
    auto found = icons.find(path);
    if (found == icons.end())
        found = icons.insert(path, path.isEmpty() ? QIcon() : QIcon(new DeferredIconEngine(path)));
    return *found;
}

} // namespace toolkit
