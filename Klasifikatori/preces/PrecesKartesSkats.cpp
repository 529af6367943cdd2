/*
 * Reads, applies, builds and stores the text that says which card pages are shown and where the
 * controls placed on the user view page sit. KartesSkataElementi turns the text into records,
 * PielietotKartesSkatu moves the widgets by them, and KartesSkatsTeksts builds the same format
 * from flags and rectangles. The markers are spelled out separately in the reading and the
 * building code and in KartesLapaRedzama, so a change to the format has to be made in all of them.
 */
#include "Klasifikatori/preces/PrecesKartesSkats.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QGroupBox>
#include <QLayout>
#include <QWidget>

const QStringList KartesLapas{"tabDati",
                              "tabUserView",
                              "tabCenas",
                              "tabSpecCenas",
                              "tabPapildusGrupas",
                              "tabMinimumi",
                              "tabPapildusZinas",
                              "tabLietotajuLauki",
                              "tabKomplekti",
                              "tabNodalas",
                              "tabPOSDati",
                              "tabSortiments",
                              "tabWeb"};
const QStringList KartesMeklesanasLapas{
    "tabDati",           "tabCenas",   "tabPapildusGrupas", "tabPapildusZinas",
    "tabLietotajuLauki", "tabPOSDati", "tabUserView",       "tabWeb"};

// With an empty layout text this gives false for tabUserView and true for any other page.
bool KartesLapaRedzama(const QString& skats, const QString& lapa) {
    if (lapa == QLatin1String("tabUserView")) return skats.contains(QStringLiteral(":tabUserView=ON"));
    return !skats.contains(QLatin1Char(':') + lapa + QStringLiteral("=OFF"));
}

namespace {

// The text after `zime` up to the next `beigas`, as an integer.
std::optional<int> vertiba(const QString& teksts, const QString& zime, QChar beigas) {
    const qsizetype p = teksts.indexOf(zime);
    if (p < 0) return std::nullopt;
    const qsizetype sak = p + zime.size();
    const qsizetype b = teksts.indexOf(beigas, sak);
    bool ok = false;
    // From "shX:Height=21:Width=80" the mark ":Height=" gives 21. When the end mark is absent, the
    // value runs to the end of the text.
    const int v = teksts.mid(sak, b < 0 ? -1 : b - sak).toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

std::vector<KartesElementaVieta> KartesSkataElementi(const QString& skats) {
    std::vector<KartesElementaVieta> r;
    QString t = skats;
    if (t.startsWith(QLatin1Char('|'))) t.remove(0, 1);
    while (!t.isEmpty()) {
        // KartesSkatsTeksts both starts and ends a control record with '|', so two of them meet
        // between neighbouring records. The cut at the end of a pass removes one and this loop the
        // other.
        for (int i = 0; i < 2 && t.startsWith(QLatin1Char('|')); ++i)
            t.remove(0, 1);
        const qsizetype kols = t.indexOf(QLatin1Char(':'));
        if (kols >= 0) {
            const QString vards = t.left(kols);
            // the page section reads as a record named PAGE, which no control has
            if (vards != QLatin1String("PAGE"))
                r.push_back({vards, vertiba(t, QStringLiteral(":Height="), QLatin1Char(':')),
                             vertiba(t, QStringLiteral(":Width="), QLatin1Char(':')),
                             vertiba(t, QStringLiteral(":Left="), QLatin1Char(':')),
                             vertiba(t, QStringLiteral(":Top="), QLatin1Char('|'))});
        }
        // A pass cuts the text through the next '|' or drops the rest, so the loop ends on
        // malformed text too.
        const qsizetype j = t.indexOf(QLatin1Char('|'));
        t = j < 0 ? QString() : t.mid(j + 1);
    }
    return r;
}

namespace {

// The control of that exact name in the container or its group boxes.
QWidget* atrast(QWidget* konteiners, const QString& vards) {
    // Goes down into group boxes only; a control inside another kind of container is not found.
    for (QObject* o : konteiners->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        if (w->objectName() == vards) return w;
        if (auto* g = qobject_cast<QGroupBox*>(w))
            if (QWidget* x = atrast(g, vards)) return x;
    }
    return nullptr;
}

void ieliktLapa(QWidget* w, QWidget* lapa) {
    w->setParent(lapa);
    if (lapa->layout()) lapa->layout()->addWidget(w);
    // Qt hides a widget when its parent changes, so it must be shown again.
    w->show();
}

} // namespace

void PielietotKartesSkatu(const QString& skats, QWidget* lietotajaSkats, QWidget* datuLapa,
                          const std::function<QWidget*(const QString&)>& lapa) {
    // a control no longer listed leaves the user view for the built-in data page
    for (QObject* o : lietotajaSkats->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) ieliktLapa(w, datuLapa);
    // A control listed twice is normally found the second time on the user view page, which is
    // itself searched, so the later record's values win.
    for (const KartesElementaVieta& e : KartesSkataElementi(skats)) {
        QWidget* w = nullptr;
        // When two pages hold a control of the same name, the page earlier in
        // KartesMeklesanasLapas supplies it.
        for (const QString& l : KartesMeklesanasLapas)
            if (QWidget* p = lapa(l); p && (w = atrast(p, e.vards))) break;
        if (!w) continue;
        w->setParent(lietotajaSkats);
        QRect g = w->geometry();
        if (e.augstums) g.setHeight(*e.augstums);
        if (e.platums) g.setWidth(*e.platums);
        // moveLeft and moveTop shift the rectangle and keep the size set above, whereas setLeft
        // and setTop would stretch it.
        if (e.kreisi) g.moveLeft(*e.kreisi);
        if (e.augsa) g.moveTop(*e.augsa);
        w->setGeometry(g);
        w->show();
    }
}

QString KartesSkatsTeksts(const std::function<bool(const QString& lapa)>& redzama,
                          const std::vector<std::pair<QString, QRect>>& elementi) {
    QString t = QStringLiteral("|PAGE");
    for (const QString& l : KartesLapas) {
        const bool on = (l == QLatin1String("tabUserView") && !elementi.empty()) || redzama(l);
        t += QLatin1Char(':') + l + QLatin1Char('=') + (on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    }
    // A control shX, 80 wide and 21 high at (10, 40), gives
    // "|shX:Height=21:Width=80:Left=10:Top=40|".
    for (const auto& [vards, r] : elementi)
        t += QStringLiteral("|%1:Height=%2:Width=%3:Left=%4:Top=%5|")
                 .arg(vards)
                 .arg(r.height())
                 .arg(r.width())
                 .arg(r.left())
                 .arg(r.top());
    return t;
}

// The UPDATE has no WHERE, so it writes every row of N_ISI2. The session's cached layout is not
// touched here, so PielietotSkatuIestatijumus goes on using the old text until
// Sesija.ZovadeKartesSkats is set anew.
void SaglabatKartesSkatu(db::Connection& c, const QString& skats) {
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET N_KLPRECVIEW = :N_KLPRECVIEW"));
    q.setParam(u"N_KLPRECVIEW", skats);
    q.exec();
    save.commit();
}
