// Checks the Debian package's files as dpkg unpacks them (the root is given in
// VELL_INSTALLED_ROOT): every file that the desktop entry and the metainfo name
// is installed where they say, in the form a desktop expects, and nothing is
// installed that neither of them names.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMap>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

namespace {

enum class Kind { Plain, Program, Png, Svg };

struct NamedFile
{
    QString what;
    Kind kind = Kind::Plain;
    int size = 0;
};

struct Metainfo
{
    QString id;
    QStringList desktopIds;
    QStringList stockIcons;
    QStringList binaries;
};

// The keys of the [Desktop Entry] group.
QHash<QString, QString> readDesktopEntry(const QString& path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            group = line.mid(1, line.size() - 2);
        else if (group == QLatin1String("Desktop Entry") && line.contains(QLatin1Char('=')))
            keys.insert(
                line.section(QLatin1Char('='), 0, 0).trimmed(), line.section(QLatin1Char('='), 1).trimmed());
    }
    return keys;
}

Metainfo readMetainfo(const QString& path)
{
    Metainfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    QXmlStreamReader xml(&file);
    QStringList open; // the elements around the reader's position
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            open.removeLast();
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        const QString parent = open.isEmpty() ? QString() : open.last();
        QStringList* list = nullptr;
        if (parent == QLatin1String("component") && name == QLatin1String("id"))
            info.id = xml.readElementText(); // reads through the end element
        else if (parent == QLatin1String("component") && name == QLatin1String("launchable")
            && type == QLatin1String("desktop-id"))
            list = &info.desktopIds;
        else if (parent == QLatin1String("component") && name == QLatin1String("icon")
            && type == QLatin1String("stock"))
            list = &info.stockIcons;
        else if (parent == QLatin1String("provides") && name == QLatin1String("binary"))
            list = &info.binaries;
        else
            open.append(name);
        if (list)
            list->append(xml.readElementText());
    }
    return info;
}

} // namespace

class TestInstalledTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namedFileIsInstalled_data();
    void namedFileIsInstalled();
    void nothingUnnamedIsInstalled();

private:
    QString inRoot(const QString& path) const { return m_root.filePath(path); }
    void name(const QString& path, const QString& what, Kind kind = Kind::Plain, int size = 0);
    void nameProgram(const QString& command, const QString& what);
    void nameIcon(const QString& icon, const QString& what);

    QDir m_root;
    // Installed path -> what names it; the first naming wins.
    QMap<QString, NamedFile> m_named;
};

void TestInstalledTree::name(const QString& path, const QString& what, Kind kind, int size)
{
    if (!m_named.contains(path))
        m_named.insert(path, NamedFile { what, kind, size });
}

// A command without a folder is found on the PATH, which for a package
// installed under /usr means /usr/bin.
void TestInstalledTree::nameProgram(const QString& command, const QString& what)
{
    const QString program = command.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const QString path = program.startsWith(QLatin1Char('/')) ? program.mid(1) : "usr/bin/" + program;
    name(inRoot(path), what + " " + program, Kind::Program);
}

// An icon name is looked up in the hicolor theme, the fallback of every
// theme: a scalable drawing, and pictures of the sizes that menus (48) and
// software centres (64, 128) ask for, besides any other size installed.
void TestInstalledTree::nameIcon(const QString& icon, const QString& what)
{
    const QDir hicolor(inRoot(QStringLiteral("usr/share/icons/hicolor")));
    name(hicolor.filePath("scalable/apps/" + icon + ".svg"), what + " scalable", Kind::Svg);
    QList<int> sizes { 48, 64, 128 };
    for (const QString& folder : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QStringList sides = folder.split(QLatin1Char('x'));
        if (sides.size() == 2 && sides.at(0) == sides.at(1) && sides.at(0).toInt() > 0
            && !sizes.contains(sides.at(0).toInt()))
            sizes.append(sides.at(0).toInt());
    }
    for (int size : sizes) {
        const QString folder = QStringLiteral("%1x%1").arg(size);
        name(hicolor.filePath(folder + "/apps/" + icon + ".png"), what + " " + folder, Kind::Png, size);
    }
}

void TestInstalledTree::initTestCase()
{
    const QString root = qEnvironmentVariable("VELL_INSTALLED_ROOT");
    QVERIFY2(!root.isEmpty() && QFileInfo(root).isDir(), "VELL_INSTALLED_ROOT names no unpacked package");
    m_root = QDir(root);

    const QDir metainfoDir(inRoot(QStringLiteral("usr/share/metainfo")));
    const QStringList metainfoFiles
        = metainfoDir.entryList({ QStringLiteral("*.metainfo.xml") }, QDir::Files);
    QCOMPARE(metainfoFiles.size(), 1);
    const QString metainfoPath = metainfoDir.filePath(metainfoFiles.first());
    const Metainfo metainfo = readMetainfo(metainfoPath);
    // Software centres find the file by the component id.
    QCOMPARE(metainfoFiles.first(), metainfo.id + ".metainfo.xml");
    name(metainfoPath, QStringLiteral("metainfo"));

    QCOMPARE(metainfo.desktopIds.size(), 1);
    const QString entryPath = inRoot("usr/share/applications/" + metainfo.desktopIds.first());
    const QHash<QString, QString> entry = readDesktopEntry(entryPath);
    QVERIFY2(!entry.isEmpty(), qPrintable("no desktop entry at " + entryPath));
    name(entryPath, QStringLiteral("desktop entry named by the metainfo"));

    QVERIFY(!entry.value(QStringLiteral("Exec")).isEmpty());
    nameProgram(entry.value(QStringLiteral("Exec")), QStringLiteral("Exec"));
    if (entry.contains(QStringLiteral("TryExec")))
        nameProgram(entry.value(QStringLiteral("TryExec")), QStringLiteral("TryExec"));
    for (const QString& binary : metainfo.binaries)
        nameProgram(binary, QStringLiteral("binary provided"));

    const QString icon = entry.value(QStringLiteral("Icon"));
    QVERIFY2(!icon.isEmpty() && !icon.contains(QLatin1Char('/')), "the Icon key names no theme icon");
    nameIcon(icon, "Icon " + icon);
    for (const QString& stock : metainfo.stockIcons)
        nameIcon(stock, "stock icon " + stock);
}

void TestInstalledTree::namedFileIsInstalled_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("size");
    for (auto it = m_named.cbegin(); it != m_named.cend(); ++it)
        QTest::newRow(qPrintable(it->what)) << it.key() << it->kind << it->size;
}

void TestInstalledTree::namedFileIsInstalled()
{
    QFETCH(QString, path);
    QFETCH(Kind, kind);
    QFETCH(int, size);

    const QFileInfo info(path);
    QVERIFY2(info.isFile(), qPrintable("not installed: " + path));
    switch (kind) {
    case Kind::Plain:
        break;
    case Kind::Program: {
        QVERIFY2(info.isExecutable(), qPrintable(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("\177ELF"));
        break;
    }
    case Kind::Png: {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(size, size));
        QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
        break;
    }
    case Kind::Svg:
        QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
        break;
    }
}

// Whatever the package installs besides its documentation (the manual page,
// the licence and the changelog) and lintian's overrides, all of which lintian
// checks, must be reachable from the desktop entry or the metainfo; a stray
// file is a forgotten install rule or a path that the entry does not know.
void TestInstalledTree::nothingUnnamedIsInstalled()
{
    QStringList stray;
    QDirIterator it(m_root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = m_root.relativeFilePath(path);
        const bool checkedByLintian = relative.startsWith(QLatin1String("usr/share/doc/"))
            || relative.startsWith(QLatin1String("usr/share/man/"))
            || relative.startsWith(QLatin1String("usr/share/lintian/overrides/"));
        if (!checkedByLintian && !m_named.contains(path))
            stray.append(m_root.relativeFilePath(path));
    }
    QVERIFY2(stray.isEmpty(), qPrintable("installed but named nowhere: " + stray.join(QLatin1String(", "))));
}

QTEST_MAIN(TestInstalledTree)
#include "tst_installedtree.moc"
