#include "Apsekosana.h"
#include "app/DatuModulis.h"
#include "app/Logi.h"
#include "app/Sakums.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RowKinds.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/Golden.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleValidator>
#include <QFile>
#include <QHeaderView>
#include <QIntValidator>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest-spi.h>

namespace apsek {

namespace {

// The screen a window must fit at its default size.
constexpr int kPlatums = 1280, kAugstums = 800;

// The menu rows besides the window table's that open a window: the classifiers, the menu set-up and
// the free report builder's sixteen data sets.
const char* const kCitasRindas[] = {"Klientupapildusgrupa1",
                                    "Sertifikti1",
                                    "Bankas1",
                                    "Muitasdeklarcijas1",
                                    "Licences1",
                                    "Atlaides1",
                                    "Papildusgrupas21",
                                    "Papildusgrupas31",
                                    "Autotransportsunoferi1",
                                    "Konfigurana1",
                                    "Preusaraksts1",
                                    "Klientusaraksts1",
                                    "Klientusarakstsarstruktrvienbm1",
                                    "BrNodausaraksts1",
                                    "Saemanaspavadzmes1",
                                    "Apmaksas1",
                                    "Prvietoanaspavadzmes1",
                                    "Prcenoanasakti1",
                                    "Inventarizcijasdati1",
                                    "Atgrieanaspavadzmes1",
                                    "Pastjumi1",
                                    "Izrakstanaspavadzmes1",
                                    "Izrakstanaspavadzmesgalvas1",
                                    "Tekoieatlikumi1",
                                    "Izdartsopercijas1",
                                    "BrNeielastszovade1"};

// What the sweep adds to the demonstration firm so that its walks catch what the firm's own rows hide.
void apsekosanasDati(db::Connection& c) {
    for (const char* sql : {
             // payment kinds whose keys are not their rows in the kind boxes (there the firm's kinds stand
             // at the rows of their keys): the firm's payments and the waybills they paid take them, so
             // a box read back by its row instead of its key changes a payment saved untouched
             "INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS) VALUES ('Karte', 1)",
             "UPDATE O_APMAKS SET ISAPMAKSVEIDS = (SELECT MAX(ISN) FROM O_APMKONTI) WHERE ISAPMAKSVEIDS = 2",
             "UPDATE O_PAVOUT SET ISAPMAKSVEIDS = (SELECT MAX(ISN) FROM O_APMKONTI) WHERE ISAPMAKSVEIDS = 2",
             "UPDATE O_PAVADZ SET ISAPMAKSVEIDS = (SELECT MAX(ISN) FROM O_APMKONTI) WHERE ISAPMAKSVEIDS = 2",
             "INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS) VALUES ('Banka', 0)",
             "UPDATE O_APMAKS SET ISAPMAKSVEIDS = (SELECT MAX(ISN) FROM O_APMKONTI) WHERE ISAPMAKSVEIDS = 1",
             "UPDATE O_PAVOUT SET ISAPMAKSVEIDS = (SELECT MAX(ISN) FROM O_APMKONTI) WHERE ISAPMAKSVEIDS = 1",
             "UPDATE O_PAVADZ SET ISAPMAKSVEIDS = (SELECT MAX(ISN) FROM O_APMKONTI) WHERE ISAPMAKSVEIDS = 1",
             // a row in each list the firm leaves empty whose window saves what its list opens: a web
             // user (its name and password in capitals, as the window takes them), a task and an error
             // report
             "INSERT INTO O_WEBUSERS (USERNAME, PASWORD, E_MAIL, ISKLIENT) VALUES ('KAFEJNICA', 'RITS-2026', "
             "'info@kafejnica.example', 5)",
             "INSERT INTO O_TASKS (USERNAME, DATUMS, TASK, ATZIME) VALUES ('ADMIN', '15.01.2026', "
             "'Pārbaudīt janvāra atlikumus', 3)",
             // a buyers' order delivered on the demonstration day, so that the order lines' list editor
             // opens with a row to type into
             "EXECUTE BLOCK AS DECLARE H INTEGER; BEGIN "
             "INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA, "
             "ISAGENTS, "
             "ISAPMAKSVEIDS, DAT_PIEGADE, DAT_PIEGADE0, NELEGALIZ, ATKR_FLAG, IEVKODS, IEVDAT, EDITKODS, "
             "EDITDAT) "
             "VALUES (2, '30.01.2026', '3', 'PAS', 6, 2, 3, 1, '31.01.2026', '31.01.2026', 'F', 0, 'ADMIN', "
             "'30.01.2026', 'ADMIN', '30.01.2026') RETURNING ISN INTO :H; "
             "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, "
             "NODOKLIS, ISSERTIF) VALUES (:H, 2, 10, 10, 0, 1.19, 0, 12, 1); "
             "EXECUTE PROCEDURE UPD_O_PASPAV_SUM(:H); END",
             "INSERT INTO O_ERRORINFO (DATUMS, PIETEICEJS, E_MAIL, GNOS, PROGRAMMA, LOGA_NOS, PIEZIMES) "
             "VALUES "
             "('16.01.2026 10:30', 'Anna Kalniņa', 'anna@piena-cels.example', 'Atskaite nerāda janvāri', "
             "'Zovade', 'Preču atlikumi', 'Atskaite par janvāri atveras tukša.')",
         })
        c.executeImmediate(QString::fromUtf8(sql));
}

// The database of the demonstration firm, filled once for the build of the program and copied for each
// window.
const QString& demoVeidne() {
    static const QString cels = testlib::programTemplate(QStringLiteral("apsekosana"), [] {
        return testlib::signedInCopy(testlib::pieslegtaVeidne(), QStringLiteral("demo.fdb"),
                                     [](db::Connection& c) {
                                         schema::fillDemo(c);
                                         apsekosanasDati(c);
                                     });
    });
    return cels;
}

QString plain(QString s) {
    s.remove(QLatin1Char('&'));
    s = s.trimmed();
    while (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    return s.trimmed();
}

// Whether a command's caption is `caption`: as it stands, or, in a window translated to another
// language, the Latvian wording the translation kept beside it.
bool virsraksts(const QObject* o, const QString& teksts, const QString& caption) {
    if (plain(teksts) == caption) return true;
    const QVariant lv = o->property("zovadeLvVirsraksts");
    if (lv.isValid() && o->property("zovadeLvVirsrakstsLikts").toString() == teksts)
        return plain(lv.toString()) == caption;
    const QVariant bez = o->property("zovadeLvTeksts");
    return bez.isValid() && plain(bez.toString()) == caption;
}

// The captions from the menu bar down to the action, or empty when it is not in the menus.
bool cels(const QList<QAction*>& level, const QAction* want, QStringList& out) {
    for (QAction* a : level) {
        if (a->isSeparator()) continue;
        out << plain(a->text());
        if (a == want) return true;
        if (a->menu() && cels(a->menu()->actions(), want, out)) return true;
        out.removeLast();
    }
    return false;
}

QString describe(const QWidget* w) {
    QString d = w->objectName();
    if (d.isEmpty()) d = QString::fromLatin1(w->metaObject()->className());
    return d;
}

std::vector<std::pair<QString, QString>>& neatvertie() {
    static std::vector<std::pair<QString, QString>> v;
    return v;
}

// Prints the windows the sweep could not open once the program's tests are done.
class Beigas : public ::testing::Environment {
public:
    void TearDown() override {
        if (neatvertie().empty()) return;
        std::fprintf(stderr, "\nThe sweep could not open %d windows:\n", int(neatvertie().size()));
        for (const auto& [kas, kapec] : neatvertie())
            std::fprintf(stderr, "  %s: %s\n", kas.toUtf8().constData(), kapec.toUtf8().constData());
    }
};
[[maybe_unused]] ::testing::Environment* const beigas = ::testing::AddGlobalTestEnvironment(new Beigas);

} // namespace

void nevarejaAtvert(const QString& id, const QString& kads, const QString& kapec) {
    neatvertie().emplace_back(id + QStringLiteral(" (") + kads + QLatin1Char(')'), kapec);
}

std::vector<Vieta> izvelnesRindas() {
    std::vector<Vieta> out;
    for (const LogaIeraksts& e : LoguTabula())
        if (e.pieeja) out.push_back({e.izvelne, e.izvelne, std::nullopt});
    for (const char* n : kCitasRindas)
        out.push_back({QString::fromLatin1(n), QString::fromLatin1(n), std::nullopt});
    return out;
}

std::vector<Vieta> registraLogi() {
    std::vector<Vieta> out;
    for (const Window& w : VisiLogi().nosaukumi())
        out.push_back({WindowAccessorName(w), {}, w});
    return out;
}

const std::map<QString, QString>& neLogi() {
    static const std::map<QString, QString> m = {
        {"Beigtdarbu1", "ends the program"},
        {"spBeigtDarbu", "ends the program"},
        {"spMimimizet", "minimises the main window"},
        {"Saglabtoaiuplatumudzana1", "a question, no window"},
        {"Formuredaktors1", "starts the form designer, an outside program"},
        {"Etieuplauktuzmjuformuredaktorsnodausarakstam1", "starts the form designer, an outside program"},
        {"Jaunumi1", "opens a file of the installation with the desktop's program"},
        {"Parsistmu1", "shows the start window, which only the login makes"},
    };
    return m;
}

const std::map<QString, QString>& dalasSaraksti() {
    static const std::map<QString, QString> m = {
        {"oferuReisupieirana1", "the waybills and transfers of the chosen days, to give them a trip"},
        {"ApkelpesUzturanasprocenti1", "every client but the firm itself"},
        {"GetSummaraPasutAtsifrejums", "the lines behind the one summary order it opens on"},
    };
    return m;
}

const std::map<QString, QString>& jaunsIeraksts() {
    static const std::map<QString, QString> m = {
        {"Getn_klientEdit", "opened by its opener with no client: the card of a new client"},
        {"ONLINEdatusinhronizcija1", "adds a catalogue from its fields; the demonstration firm has none"},
    };
    return m;
}

std::string nosaukums(const ::testing::TestParamInfo<Vieta>& i) {
    std::string s = i.param.id.toStdString();
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
}

QString skatitajaTiesibas() {
    // every code a right can have (two digits, or "!" and a sign), with only the first letter, "look";
    // a right that forbids a write is left out, as its first letter would grey what a viewer must find
    // grey by the rights to write; the synchronisation window's narrowing to its date and sending (98),
    // which forbids no write, stays, so that window is walked as it always was
    QStringList kodi;
    for (char a = '0'; a <= '9'; ++a)
        for (char b = '0'; b <= '9'; ++b)
            kodi << QString(QLatin1Char(a)) + QLatin1Char(b);
    for (char b = '!'; b <= '~'; ++b)
        if (b != '_') kodi << QStringLiteral("!") + QLatin1Char(b);
    QString t;
    for (const QString& k : kodi)
        if (!IrAizliegums(k) || k == QLatin1String("98")) t += k + QStringLiteral("_TFFF");
    return t;
}

// ---- breaches

void Parkapumi::add(const QString& id, const QString& rule, const QString& detail) {
    QString& d = m_visi[id + QLatin1Char(' ') + rule];
    if (d.contains(detail)) return; // the same dialog opened by a second command
    if (!d.isEmpty()) d += QStringLiteral("; ");
    d += detail;
}

const std::map<QString, QString>& zinamie() {
    static const std::map<QString, QString> m = [] {
        std::map<QString, QString> out;
        QFile f(testlib::sourceDir() + QStringLiteral("/tests/app/apsekosana/zinamie_parkapumi.txt"));
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read zinamie_parkapumi.txt";
            return out;
        }
        int nr = 0;
        for (const QByteArray& l : f.readAll().split('\n')) {
            ++nr;
            const QString line = QString::fromUtf8(l).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            // "<window> <rule> <reason>"
            const QStringList p = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (p.size() < 3) {
                ADD_FAILURE() << "zinamie_parkapumi.txt:" << nr
                              << ": a line is a window, a rule and a reason";
                continue;
            }
            out[p[0] + QLatin1Char(' ') + p[1]] = p.mid(2).join(QLatin1Char(' '));
        }
        return out;
    }();
    return m;
}

void salidzinat(const QString& id, const QSet<QString>& noteikumi, const QSet<QString>& dialoguNoteikumi,
                const Parkapumi& atrasti) {
    for (const auto& [k, detail] : atrasti.visi())
        if (!zinamie().count(k))
            ADD_FAILURE() << "breach: " << k.toStdString() << ": " << detail.toStdString()
                          << "\n  (mend the window; the list zinamie_parkapumi.txt takes no new lines)";
    for (const auto& [k, reason] : zinamie()) {
        const QString logs = k.section(QLatin1Char(' '), 0, 0), rule = k.section(QLatin1Char(' '), 1, 1);
        const QSet<QString>* kuri = logs == id                               ? &noteikumi
                                    : logs.startsWith(id + QLatin1Char('>')) ? &dialoguNoteikumi
                                                                             : nullptr;
        if (!kuri || !kuri->contains(rule) || atrasti.visi().count(k)) continue;
        ADD_FAILURE() << "the listed breach '" << k.toStdString() << "' (" << reason.toStdString()
                      << ") no longer occurs: remove its line from zinamie_parkapumi.txt";
    }
}

// ---- answers

NeAtbildes::NeAtbildes() : m_previous(&ui::msg()) {
    ui::setMessages(this);
}
NeAtbildes::~NeAtbildes() {
    ui::setMessages(m_previous);
}
void NeAtbildes::show(const QString& text, const QString&, ui::Icon) {
    shown << text;
    pazinojumi << text;
}
ui::Btn NeAtbildes::ask(const QString& text, const QString&, int buttons, ui::Btn, ui::Icon) {
    shown << text;
    const auto kartiba = piekrist ? std::initializer_list<ui::Btn>{ui::Yes, ui::Ok, ui::No, ui::Cancel}
                                  : std::initializer_list<ui::Btn>{ui::Cancel, ui::No, ui::Ok, ui::Yes};
    for (ui::Btn b : kartiba)
        if (buttons & b) return b;
    return ui::Cancel;
}

Dialogi::Dialogi() : m_previous(&ui::modal()) {
    ui::setModalRunner(this);
}
Dialogi::~Dialogi() {
    ui::setModalRunner(m_previous);
}

int Dialogi::run(QDialog& dlg) {
    ran << dlg.objectName();
    if (depth > 2) return QDialog::Rejected;
    ++depth;
    QPointer<QDialog> alive(&dlg);
    const Qt::WindowModality bija = dlg.windowModality();
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.setResult(QDialog::Rejected);
    atverti.push_back(&dlg);
    testlib::showAndSettle(&dlg);
    if (logs) {
        auto l = std::move(logs);
        logs = nullptr;
        l(&dlg);
    } else if (dialogs) {
        dialogs(&dlg);
    }
    QApplication::processEvents();
    --depth;
    atverti.pop_back();
    if (!alive) return QDialog::Rejected;
    // a dialog its own button closed keeps its result; one left open is cancelled
    const int r = dlg.isVisible() ? int(QDialog::Rejected) : dlg.result();
    dlg.hide();
    dlg.setWindowModality(bija);
    return r;
}

// ---- fixture

void Apsekosana::SetUp() {
    // periods that default to the current month show the demonstration firm's documents
    core::setTodayForTests(testlib::kDemoDiena);
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::useTestFont();
    z = tuksa ? std::make_unique<testlib::ZovadeDb>()
              : std::make_unique<testlib::ZovadeDb>(QStringLiteral("ADMIN"), demoVeidne());
    proc::setOpenFile([](const QString&) { return true; });
    proc::setOpenLink([](const QString&) { return true; });
    sargs.setInterval(300);
    QObject::connect(&sargs, &QTimer::timeout, [this] {
        if (QWidget* p = QApplication::activePopupWidget(); p && !izvelneVala) p->close();
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        for (QDialog* d : dialogi.atverti)
            if (d == m) return;
        atrasti.add(pasreizejais, skatitajs ? QStringLiteral("vblock") : QStringLiteral("block"),
                    QStringLiteral("%1 ran modally outside ui::modal()").arg(describe(m)));
        if (auto* d = qobject_cast<QDialog*>(m))
            d->done(QDialog::Rejected);
        else
            m->close();
    });
    sargs.start();
}

void Apsekosana::TearDown() {
    sargs.stop();
    proc::setOpenFile({});
    proc::setOpenLink({});
    dialogi.logs = nullptr;
    dialogi.dialogs = nullptr;
    if (forma) {
        // the program's end as the program ends: every window goes, each writing what it keeps, and the
        // main window's size and place are there for the next start
        const QString vards = forma->objectName();
        const bool normals = forma->isVisible() && !forma->isMaximized() && !forma->isMinimized();
        const QRect bija(forma->x(), forma->y(), forma->width(), forma->height());
        AizvertLogus(forma.release());
        if (normals) {
            std::optional<QRect> glabats;
            try {
                reg::RegKey r;
                if (r.openKey(reg::root() + QStringLiteral("\\FormSetup\\") + vards, false))
                    glabats = QRect(
                        r.readInteger(QStringLiteral("Left")), r.readInteger(QStringLiteral("Top")),
                        r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
            } catch (const reg::Error&) {
            }
            EXPECT_TRUE(glabats.has_value())
                << "the program ended, the main window " << vards.toStdString() << " kept no size and place";
            if (glabats)
                EXPECT_EQ(*glabats, bija) << "the program ended, the main window kept another size and place";
        }
    }
    // what is left (a message box, a window that is no form) goes as the program's end takes it
    QList<QPointer<QWidget>> logi;
    for (QWidget* w : QApplication::topLevelWidgets())
        logi << w;
    for (QPointer<QWidget>& w : logi)
        delete w.data();
    UzstaditProgrammasSesiju(nullptr);
    z.reset();
    core::setTodayForTests({});
}

bool Apsekosana::izlaist(const Vieta& v) {
    for (const char* r : {"skip", "vskip"}) {
        if (!skatitajs && QLatin1String(r) == QLatin1String("vskip")) continue;
        const auto it = zinamie().find(v.id + QLatin1Char(' ') + QLatin1String(r));
        if (it == zinamie().end()) continue;
        nevarejaAtvert(v.id, skatitajs ? QStringLiteral("view-only") : QStringLiteral("ADMIN"),
                       QStringLiteral("not walked: ") + it->second);
        return true;
    }
    return false;
}

namespace {
// The window a command is of: that of the first widget holding it that is no pop-up menu (a window
// opened beside, as a child, has commands of its own).
QWidget* savsLogs(QObject* o) {
    for (QObject* p = o; p; p = p->parent())
        if (auto* w = qobject_cast<QWidget*>(p); w && !qobject_cast<QMenu*>(w)) return w->window();
    return nullptr;
}
} // namespace

void Apsekosana::tiesibuKomandas(const QString& id, QWidget* w, const QString& kad) {
    const Lietotajs l = z->dati.LietotajaDati();
    for (const RakstitajaKomanda& k : RakstitajuKomandas()) {
        if (k.forma != w->objectName()) continue;
        QObject* komanda = nullptr;
        for (QObject* o : w->findChildren<QObject*>(k.komanda))
            if ((qobject_cast<QAction*>(o) || qobject_cast<QAbstractButton*>(o)) && savsLogs(o) == w)
                komanda = o;
        if (!komanda) {
            atrasti.add(
                id, QStringLiteral("right"),
                QStringLiteral("the rights table names command %1, which the window lacks").arg(k.komanda));
            continue;
        }
        const bool ieslegta = qobject_cast<QAction*>(komanda)
                                  ? qobject_cast<QAction*>(komanda)->isEnabled()
                                  : qobject_cast<QAbstractButton*>(komanda)->isEnabled();
        if (ieslegta && !VarRakstit(l, k.veids, k.darbiba) && !VarRakstit(l, k.vaiVeids, k.vai))
            atrasti.add(id, QStringLiteral("right"),
                        QStringLiteral("%1 is enabled %2, but its write refuses the user: %3")
                            .arg(k.komanda, kad, AtteikumaZina(k.veids, k.darbiba)));
    }
}

void Apsekosana::tiesibuKomandasLapas(const QString& id, QWidget* w) {
    const std::vector<RakstitajaKomanda>& visas = RakstitajuKomandas();
    if (std::none_of(visas.begin(), visas.end(),
                     [&](const RakstitajaKomanda& k) { return k.forma == w->objectName(); }))
        return;
    const QPointer<QWidget> logs(w);
    // a row of each list in `kur` (or outside every tab) made current, the commands read after each
    const auto sarakstos = [&](QWidget* kur, const QString& kad) {
        for (QAbstractItemView* v : Apsekosana::saraksti(w)) {
            bool cilne = false;
            for (QWidget* p = v->parentWidget(); p && p != w && !cilne; p = p->parentWidget())
                cilne = qobject_cast<QTabWidget*>(p) != nullptr;
            if (kur ? !kur->isAncestorOf(v) : cilne) continue;
            const QList<QPersistentModelIndex> r = pirmasRindas(v, 1);
            if (r.isEmpty() || !v->isVisible()) continue;
            klikskis(v, r.front());
            if (!logs || !logs->isVisible()) return false;
            tiesibuKomandas(id, w, QStringLiteral("%1 with a row of %2 current").arg(kad, v->objectName()));
        }
        return true;
    };
    if (!sarakstos(nullptr, QStringLiteral("as the window opened"))) return;
    for (const QPointer<QTabWidget> t : w->findChildren<QTabWidget*>()) {
        if (!t || t->window() != w || !t->isVisibleTo(w)) continue;
        const int bija = t->currentIndex();
        for (int i = 0; i < t->count() && t && logs; ++i) {
            if (!t->isTabEnabled(i) || !t->isTabVisible(i)) continue;
            t->setCurrentIndex(i);
            QApplication::processEvents();
            if (!logs || !logs->isVisible() || !t) return;
            const QString kad = QStringLiteral("on its page \"%1\"").arg(t->tabText(i).remove(u'&'));
            tiesibuKomandas(id, w, kad);
            if (!sarakstos(t->widget(i), kad)) return;
        }
        if (t && logs) {
            t->setCurrentIndex(bija);
            QApplication::processEvents();
        }
    }
}

TMainForm& Apsekosana::Galvenais(bool skatitajs) {
    this->skatitajs = skatitajs;
    z->dati.LietotajaVards = skatitajs ? QStringLiteral("SKATITAJS") : QStringLiteral("ADMIN");
    z->dati.LietotajaTiesibas = skatitajs ? skatitajaTiesibas() : QString();
    UzstaditProgrammasSesiju(&z->dati);
    forma = std::make_unique<TMainForm>(nullptr);
    testlib::showAndSettle(forma.get());
    return *forma;
}

QSet<QWidget*> Apsekosana::redzamie() {
    QSet<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        // a tool tip (a full field's note) is no window
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip) s.insert(w);
    return s;
}

QString Apsekosana::atvert(const Vieta& v, const std::function<void(QWidget*)>& parbaudit) {
    bool parbaudits = false;
    dialogi.logs = [&](QWidget* w) {
        izvelneVala = false;
        parbaudits = true;
        parbaudit(w);
    };
    const QSet<QWidget*> bija = redzamie();
    QString kluda;
    // failures of the kit while opening are the window's reason, not the test's
    ::testing::TestPartResultArray kit;
    {
        ::testing::ScopedFakeTestPartResultReporter r(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &kit);
        try {
            if (v.logs) {
                QWidget* w = OpenWindow(*v.logs, forma.get());
                if (!w)
                    kluda = QStringLiteral("the opener gave no window");
                else if (!parbaudits)
                    testlib::showAndSettle(w);
            } else if (QAction* a = forma->Item(v.izvelne)) {
                QStringList p;
                if (!a->isEnabled())
                    kluda = QStringLiteral("the menu row is grey");
                else if (cels(forma->MainMenu1->actions(), a, p)) {
                    izvelneVala = true;
                    klerks.openFromMenu(forma->MainMenu1, p);
                    izvelneVala = false;
                } else if (QToolButton* b = forma->Poga(v.izvelne))
                    QTest::mouseClick(b, Qt::LeftButton);
                else
                    kluda = QStringLiteral("neither in the menus nor on a tool bar");
            } else {
                kluda = QStringLiteral("no such menu row");
            }
        } catch (const std::exception& e) {
            kluda = QStringLiteral("threw: ") + QString::fromUtf8(e.what());
        }
        QApplication::processEvents();
    }
    dialogi.logs = nullptr;
    if (parbaudits) return {};
    // a non-modal window: the new one shown
    QWidget* jauns = nullptr;
    for (QWidget* w : redzamie())
        if (!bija.contains(w) && !jauns) jauns = w;
    if (jauns) {
        testlib::showAndSettle(jauns);
        parbaudit(jauns);
        return {};
    }
    if (kluda.isEmpty()) {
        for (int i = 0; i < kit.size(); ++i)
            kluda +=
                QString::fromStdString(kit.GetTestPartResult(i).message()).section(QLatin1Char('\n'), 0, 0);
        if (!atbildes.shown.isEmpty())
            kluda += QStringLiteral(" it said: ") + atbildes.shown.join(QStringLiteral(" / ")).left(300);
        if (kluda.isEmpty()) kluda = QStringLiteral("nothing opened");
    }
    return kluda;
}

void Apsekosana::izmers(const QString& id, QWidget* w) {
    const QSize s = w->frameGeometry().size();
    if (s.width() > kPlatums || s.height() > kAugstums)
        atrasti.add(id, QStringLiteral("fit"),
                    QStringLiteral("%1x%2 at its default size, over %3x%4")
                        .arg(s.width())
                        .arg(s.height())
                        .arg(kPlatums)
                        .arg(kAugstums));
    const QStringList c = testlib::clippedTexts(w);
    if (!c.isEmpty()) atrasti.add(id, QStringLiteral("clip"), c.join(QStringLiteral("; ")));
}

Izkartojums Apsekosana::parkartot(QWidget* w) {
    // the screen the window must fit, as far as the test's screen reaches
    QRect ekrans(0, 0, kPlatums, kAugstums);
    if (QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        ekrans &= s->availableGeometry();
    const QSize ramis = w->frameGeometry().size() - w->size();
    // 40 px narrower and shorter, and no larger than the screen, so that taking it back moves nothing
    w->resize((w->size() - QSize(40, 40)).boundedTo(ekrans.size() - ramis));
    const QSize ar = w->frameGeometry().size();
    const QPoint bija = w->frameGeometry().topLeft();
    QPoint uz = ui::fitIntoScreen(QRect(bija + QPoint(25, 15), ar), ekrans).topLeft();
    if (uz == bija) uz = ui::fitIntoScreen(QRect(bija - QPoint(25, 15), ar), ekrans).topLeft();
    w->move(uz);
    QApplication::processEvents();
    int kolonna = -1, paslepta = -1;
    if (ui::Grid* g = saraksts(w)) {
        QHeaderView* h = g->horizontalHeader();
        // the last shown column dragged to the front, where the header lets columns move
        int pirma = -1, pedeja = -1;
        for (int i = 0; i < h->count(); ++i)
            if (!h->isSectionHidden(h->logicalIndex(i))) {
                if (pirma < 0) pirma = i;
                pedeja = i;
            }
        if (h->sectionsMovable() && pirma >= 0 && pedeja > pirma) h->moveSection(pedeja, pirma);
        for (int i = 0; i < h->count() && kolonna < 0; ++i)
            if (!h->isSectionHidden(h->logicalIndex(i))) kolonna = h->logicalIndex(i);
        // the last shown column hidden, where enough stay for the widening and the sort by the second
        int redzamas = 0;
        pedeja = -1;
        for (int i = 0; i < h->count(); ++i)
            if (!h->isSectionHidden(h->logicalIndex(i))) {
                ++redzamas;
                pedeja = i;
            }
        if (redzamas >= 4) {
            paslepta = h->logicalIndex(pedeja);
            g->setColumnVisible(pedeja, false);
            if (!h->isSectionHidden(paslepta)) paslepta = -1;
        }
        if (kolonna >= 0) {
            const int bijis = h->sectionSize(kolonna);
            h->resizeSection(kolonna, bijis + 30);
            // a column the header does not let widen is one the user cannot drag either
            if (h->sectionSize(kolonna) == bijis) kolonna = -1;
        }
        // the rows sorted by the second shown column's title, as the clerk clicks it (a question
        // about sorting a long list is answered no)
        int otra = -1;
        for (int i = 0, redz = 0; i < h->count() && otra < 0; ++i)
            if (!h->isSectionHidden(h->logicalIndex(i)) && ++redz == 2) otra = h->logicalIndex(i);
        if (otra >= 0 && h->sectionsClickable()) {
            QTest::mouseClick(
                h->viewport(), Qt::LeftButton, {},
                QPoint(h->sectionViewportPosition(otra) + h->sectionSize(otra) / 2, h->height() / 2));
            QApplication::processEvents();
        }
    }
    // the window's other grids over data: their first shown column widened too
    for (ui::Grid* o : ui::Grid::gridsOf(w)) {
        if (o == saraksts(w) || !o->dataSet() || !o->isVisible()) continue;
        QHeaderView* h = o->horizontalHeader();
        for (int i = 0; i < h->count(); ++i)
            if (const int l = h->logicalIndex(i); !h->isSectionHidden(l)) {
                h->resizeSection(l, h->sectionSize(l) + 30);
                break;
            }
    }
    return izkartojums(w, kolonna, paslepta);
}

Izkartojums Apsekosana::izkartojums(QWidget* w, int kolonna, int paslepta) {
    Izkartojums i{w->pos(), w->size(), kolonna, 0, {}};
    ui::Grid* g = saraksts(w);
    if (g && paslepta >= 0 && paslepta < g->horizontalHeader()->count() &&
        g->horizontalHeader()->isSectionHidden(paslepta))
        i.paslepta = paslepta;
    if (g)
        for (int v = 0; v < g->horizontalHeader()->count(); ++v)
            if (const int l = g->horizontalHeader()->logicalIndex(v);
                !g->horizontalHeader()->isSectionHidden(l))
                i.kartiba << l;
    if (g) {
        // the order the rows come in: the select's own ORDER BY (the header's mark follows a click by
        // itself, whatever the window did with it)
        const QString sql = g->dataSet()->selectSql();
        const qsizetype o = sql.lastIndexOf(QStringLiteral("ORDER BY"), -1, Qt::CaseInsensitive);
        if (o >= 0 && sql.mid(o).count(QLatin1Char('(')) == sql.mid(o).count(QLatin1Char(')')))
            i.kartosana = sql.mid(o).simplified();
    }
    for (ui::Grid* o : ui::Grid::gridsOf(w))
        if (o != g && o->dataSet() && o->isVisible()) i.rezgi[describe(o)] = o->layoutText();
    if (kolonna < 0) return i;
    if (!g || kolonna >= g->horizontalHeader()->count() || g->horizontalHeader()->isSectionHidden(kolonna))
        i.platums = -1; // the column is gone
    else
        i.platums = g->horizontalHeader()->sectionSize(kolonna);
    return i;
}

QStringList izkartojumaAtskiribas(const Izkartojums& bija, const Izkartojums& ir) {
    QStringList citadi;
    if (ir.izmers != bija.izmers)
        citadi << QStringLiteral("size %1x%2, left %3x%4")
                      .arg(ir.izmers.width())
                      .arg(ir.izmers.height())
                      .arg(bija.izmers.width())
                      .arg(bija.izmers.height());
    if (ir.vieta != bija.vieta)
        citadi << QStringLiteral("place %1,%2, left %3,%4")
                      .arg(ir.vieta.x())
                      .arg(ir.vieta.y())
                      .arg(bija.vieta.x())
                      .arg(bija.vieta.y());
    if (ir.platums != bija.platums)
        citadi << (ir.platums < 0
                       ? QStringLiteral("column %1 of the list is no longer shown").arg(bija.kolonna)
                       : QStringLiteral("column %1 of the list %2 px wide, left %3")
                             .arg(bija.kolonna)
                             .arg(ir.platums)
                             .arg(bija.platums));
    const auto teksts = [](const QList<int>& l) {
        QStringList s;
        for (int k : l)
            s << QString::number(k);
        return s.join(QLatin1Char(','));
    };
    if (bija.paslepta >= 0 && ir.paslepta != bija.paslepta)
        citadi << QStringLiteral("column %1 of the list, hidden by the clerk, is shown again")
                      .arg(bija.paslepta);
    if (ir.kartiba != bija.kartiba)
        citadi << QStringLiteral("columns shown in the order %1, left %2")
                      .arg(teksts(ir.kartiba), teksts(bija.kartiba));
    if (ir.kartosana != bija.kartosana)
        citadi << QStringLiteral("rows sorted \"%1\", left \"%2\"").arg(ir.kartosana, bija.kartosana);
    for (const auto& [rezgis, teksts] : bija.rezgi)
        if (const auto it = ir.rezgi.find(rezgis); it == ir.rezgi.end())
            citadi << QStringLiteral("the grid %1 is no longer shown").arg(rezgis);
        else if (it->second != teksts)
            citadi
                << QStringLiteral("the grid %1 laid out \"%2\", left \"%3\"").arg(rezgis, it->second, teksts);
    return citadi;
}

namespace {

// Whether the widget stands inside a list (a cell's editor, a list's own box) of window `logs`.
bool sunaa(QWidget* l, QWidget* logs) {
    for (QWidget* p = l->parentWidget(); p && p != logs; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p)) return true;
    return false;
}

// The window's own fields that may narrow its list: check boxes, radio buttons not chosen yet, and
// combo boxes to choose from, each with a name to find it again by.
QList<QWidget*> filtraLauki(QWidget* w) {
    QList<QWidget*> out;
    for (QWidget* l : w->findChildren<QWidget*>()) {
        if (l->window() != w || l->objectName().isEmpty() || !l->isVisible() || !l->isEnabled()) continue;
        auto* cb = qobject_cast<QComboBox*>(l);
        auto* rb = qobject_cast<QRadioButton*>(l);
        if (!(qobject_cast<QCheckBox*>(l) || (rb && !rb->isChecked()) ||
              (cb && !cb->isEditable() && cb->count() > 1)))
            continue;
        if (!sunaa(l, w)) out << l;
    }
    return out;
}

// What the list shows: its select, its number of rows and its first row.
QString sarakstaSaturs(ui::Grid* g) {
    if (!g || !g->dataSet()) return {};
    const db::DataSet& ds = *g->dataSet();
    QString first;
    if (g->model() && g->model()->rowCount() > 0) first = g->model()->index(0, 0).data().toString();
    return ds.selectSql() + QLatin1Char('|') + QString::number(g->model() ? g->model()->rowCount() : 0) +
           QLatin1Char('|') + first;
}

// The field changed as the clerk changes it: a click on a box, the next item of a combo box.
void mainit(QWidget* l, int uz = -1) {
    if (auto* cb = qobject_cast<QComboBox*>(l)) {
        const int i = uz >= 0 ? uz : (cb->currentIndex() + 1) % cb->count();
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    } else {
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(6, l->height() / 2));
    }
    QApplication::processEvents();
}

// The captions of the commands that open a list's filter dialog.
const QStringList& filtraKomandas() {
    static const QStringList k = {QStringLiteral("Atlasīt"), QStringLiteral("Atlase"),
                                  QStringLiteral("Filtrs"), QStringLiteral("Filtrēt")};
    return k;
}

// The choices of a filter dialog the clerk changes, in its order: each radio button not chosen (named
// by its group) and each check box.
QList<QAbstractButton*> dialogaIzveles(QWidget* d) {
    QList<QAbstractButton*> out;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
        if (b->window() != d || !b->isVisible() || !b->isEnabled() || sunaa(b, d)) continue;
        if (auto* r = qobject_cast<QRadioButton*>(b);
            r && !r->isChecked() && r->parentWidget() && !r->parentWidget()->objectName().isEmpty())
            out << b;
        else if (qobject_cast<QCheckBox*>(b) && !b->objectName().isEmpty())
            out << b;
    }
    return out;
}

QString izvelesVards(QAbstractButton* b) {
    return qobject_cast<QRadioButton*>(b) ? b->parentWidget()->objectName() : b->objectName();
}

// What a choice of the dialog shows: a check box on or off, the caption of its group's chosen radio button.
QString izvelesStavoklis(QWidget* d, const QString& vards) {
    for (QWidget* l : d->findChildren<QWidget*>(vards)) {
        if (l->window() != d) continue;
        if (auto* b = qobject_cast<QCheckBox*>(l))
            return b->isChecked() ? QStringLiteral("ieslēgts") : QStringLiteral("izslēgts");
        for (QRadioButton* r : l->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->isChecked()) return plain(r->text());
        return QStringLiteral("(nekas nav izvēlēts)");
    }
    return QStringLiteral("(nav)");
}

// The dialog's button that confirms the choices.
QAbstractButton* apstiprinat(QWidget* d) {
    static const char* const kApstiprina[] = {"Apstiprināt atlasi", "Atlasīt", "Apstiprināt", "Labi", "OK"};
    for (const char* k : kApstiprina)
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            if (b->window() == d && b->isVisible() && b->isEnabled() &&
                plain(b->text()) == QString::fromUtf8(k))
                return b;
    return nullptr;
}

} // namespace

QString Apsekosana::sarakstaAtlase(QWidget* w) {
    ui::Grid* g = saraksts(w);
    if (!g) return {};
    QString sql = g->dataSet()->selectSql();
    if (const qsizetype i = sql.lastIndexOf(QStringLiteral("ORDER BY"), -1, Qt::CaseInsensitive); i >= 0)
        sql.truncate(i);
    return sql.simplified() + QStringLiteral(" | ") +
           QString::number(g->model() ? g->model()->rowCount() : 0) + QStringLiteral(" rows");
}

void Apsekosana::arDialogu(QObject* k, const std::function<void(QWidget*)>& darbs) {
    bool atverts = false;
    const int dzilums = dialogi.depth;
    const auto citi = dialogi.dialogs;
    dialogi.dialogs = [&](QWidget* d) {
        if (atverts || dialogi.depth != dzilums + 1) return;
        atverts = true;
        darbs(d);
    };
    try {
        nospiest(k);
    } catch (const std::exception&) {
        // the program's one error handler shows it; the walk goes on as the program does
    }
    dialogi.dialogs = citi;
}

QString Apsekosana::filtraStavoklis(QWidget* w, const QString& nosaukums) {
    if (dialogaFiltrs(nosaukums)) {
        QObject* kom = komanda(w, nosaukums.section(QLatin1Char('>'), 0, 0));
        if (!kom) return QStringLiteral("(nav komandas)");
        QString st = QStringLiteral("(dialogs neatvērās)");
        arDialogu(kom, [&](QWidget* d) { st = izvelesStavoklis(d, nosaukums.section(QLatin1Char('>'), 1)); });
        return st;
    }
    for (QWidget* l : w->findChildren<QWidget*>(nosaukums)) {
        if (l->window() != w) continue;
        if (auto* cb = qobject_cast<QComboBox*>(l)) return cb->currentText();
        if (auto* b = qobject_cast<QAbstractButton*>(l))
            return b->isChecked() ? QStringLiteral("ieslēgts") : QStringLiteral("izslēgts");
    }
    return QStringLiteral("(nav)");
}

namespace {

// A field of dialog `d` as the clerk sees it filled, or empty for what holds no value of its own (a
// button, a label, the line inside a combo box or spin box).
QString laukaVertiba(QWidget* l, QWidget* d) {
    if (auto* b = qobject_cast<QCheckBox*>(l))
        return b->isChecked() ? QStringLiteral("ieslēgts") : QStringLiteral("izslēgts");
    if (auto* cb = qobject_cast<QComboBox*>(l)) return QStringLiteral("\"%1\"").arg(cb->currentText());
    if (auto* sb = qobject_cast<QAbstractSpinBox*>(l)) return QStringLiteral("\"%1\"").arg(sb->text());
    if (auto* e = qobject_cast<QLineEdit*>(l)) {
        for (QWidget* p = e->parentWidget(); p && p != d; p = p->parentWidget())
            if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) return {};
        return QStringLiteral("\"%1\"").arg(e->text());
    }
    return {};
}

QString dialogaLauki(QWidget* d) {
    QStringList out;
    for (QWidget* l : d->findChildren<QWidget*>()) {
        if (l->window() != d || !l->isVisibleTo(d) || sunaa(l, d)) continue;
        if (auto* r = qobject_cast<QRadioButton*>(l)) {
            // a radio group by its name: the caption of its chosen button
            if (r->isChecked() && r->parentWidget() && !r->parentWidget()->objectName().isEmpty())
                out << r->parentWidget()->objectName() + QLatin1Char('=') + plain(r->text());
            continue;
        }
        if (l->objectName().isEmpty() || l->objectName().startsWith(QLatin1String("qt_"))) continue;
        const QString v = laukaVertiba(l, d);
        if (!v.isEmpty()) out << l->objectName() + QLatin1Char('=') + v;
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace

QString Apsekosana::filtraDialogaLauki(QWidget* w, const QString& nosaukums) {
    if (!dialogaFiltrs(nosaukums)) return {};
    QObject* kom = komanda(w, nosaukums.section(QLatin1Char('>'), 0, 0));
    if (!kom) return QStringLiteral("(nav komandas)");
    QString st = QStringLiteral("(dialogs neatvērās)");
    arDialogu(kom, [&](QWidget* d) { st = dialogaLauki(d); });
    return st;
}

QStringList Apsekosana::laukuAtskiribas(const QString& bija, const QString& ir) {
    const auto lauki = [](const QString& t) {
        std::map<QString, QString> m;
        for (const QString& r : t.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            m[r.section(QLatin1Char('='), 0, 0)] = r.section(QLatin1Char('='), 1);
        return m;
    };
    const std::map<QString, QString> a = lauki(bija), b = lauki(ir);
    QStringList out;
    for (const auto& [k, v] : a)
        if (const auto it = b.find(k); it == b.end())
            out << QStringLiteral("%1, left %2, is not shown").arg(k, v);
        else if (it->second != v)
            out << QStringLiteral("%1 left %2, shows %3").arg(k, v, it->second);
    for (const auto& [k, v] : b)
        if (!a.count(k)) out << QStringLiteral("%1 shows %2, not shown before").arg(k, v);
    if (out.isEmpty() && bija != ir) out << QStringLiteral("\"%1\", left \"%2\"").arg(ir, bija);
    return out;
}

QString Apsekosana::mainitFiltru(QWidget* w) {
    ui::Grid* g = saraksts(w);
    if (!g) return {};
    const QPointer<QWidget> logs(w);
    // the filter dialog, where the window has one: its first few choices tried, each confirmed
    for (const QString& k : filtraKomandas()) {
        QObject* kom = komanda(w, k);
        if (!kom) continue;
        for (int m = 0; m < 4; ++m) {
            const QString bija = sarakstaSaturs(saraksts(w));
            QString lauks;
            if (komanda(w, k) == kom)
                arDialogu(kom, [&](QWidget* d) {
                    const QList<QAbstractButton*> izveles = dialogaIzveles(d);
                    QAbstractButton* ok = apstiprinat(d);
                    if (m >= izveles.size() || !ok) return;
                    lauks = izvelesVards(izveles[m]);
                    mainit(izveles[m]);
                    if (ok->isVisible() && ok->isEnabled()) nospiest(ok);
                });
            if (!logs || !logs->isVisible()) return {};
            if (lauks.isEmpty()) break;
            if (sarakstaSaturs(saraksts(w)) != bija) return k + QLatin1Char('>') + lauks;
        }
    }
    g = saraksts(w);
    if (!g) return {};
    // a few tries: the filter stands among the first fields of a list window
    int meginajumi = 0;
    for (QWidget* l : filtraLauki(w)) {
        if (++meginajumi > 6 || !logs || !logs->isVisible()) break;
        QPointer<QWidget> p(l);
        const QString bija = sarakstaSaturs(g);
        auto* cb = qobject_cast<QComboBox*>(l);
        const int bijaIndekss = cb ? cb->currentIndex() : -1;
        QRadioButton* bijaRadio = nullptr;
        if (qobject_cast<QRadioButton*>(l))
            for (QRadioButton* r : l->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (r->isChecked()) bijaRadio = r;
        try {
            mainit(l);
        } catch (const std::exception&) {
            continue;
        }
        if (!logs || !logs->isVisible() || !p) break;
        g = saraksts(w);
        if (sarakstaSaturs(g) != bija) return l->objectName();
        // it narrows nothing: set back
        try {
            if (cb)
                mainit(cb, bijaIndekss);
            else if (qobject_cast<QCheckBox*>(l))
                mainit(l);
            else if (bijaRadio)
                mainit(bijaRadio);
        } catch (const std::exception&) {
        }
    }
    // else a field that names itself the list's filter ("Filtrs", "Rādīt tikai atlasi"), which the
    // window applies when the list is read next
    for (QWidget* l : filtraLauki(w)) {
        if (!logs || !logs->isVisible()) break;
        const auto* b = qobject_cast<QAbstractButton*>(l);
        const QString kas = l->objectName() + QLatin1Char(' ') + (b ? b->text() : QString());
        if (!kas.contains(QStringLiteral("filtr"), Qt::CaseInsensitive) &&
            !kas.contains(QStringLiteral("atlas"), Qt::CaseInsensitive))
            continue;
        try {
            mainit(l);
        } catch (const std::exception&) {
            continue;
        }
        return l->objectName();
    }
    return {};
}

ui::Grid* Apsekosana::saraksts(QWidget* w) {
    ui::Grid* g = ui::Grid::listOf(w);
    return g && g->dataSet() ? g : nullptr;
}

QStringList Apsekosana::pelekasVienmer(QWidget* w) {
    // commands a list offers that must work in some state the sweep reaches
    static const char* const kVienmer[] = {"Citas ziņas", "Labot", "Dzēst", "Kopēt", "Drukāt"};
    QStringList out;
    for (const QString& k : testlib::disabledCommands(w))
        for (const char* v : kVienmer)
            if (k == QString::fromUtf8(v)) out << k;
    out.removeDuplicates();
    return out;
}

std::map<QString, QStringList>& Apsekosana::pelekasTuksa() {
    static std::map<QString, QStringList> m;
    return m;
}

void Apsekosana::peleki(const QString& id, QWidget* w) {
    ui::Grid* g = saraksts(w);
    if (!g || !g->model() || g->model()->rowCount() > 0) return;
    pelekasTuksa()[id] = pelekasVienmer(w);
    // commands whose caption says they act on a row
    static const char* const kRindai[] = {"Labot", "Dzēst", "Nākošie", "Iepriekšējie", "Kopēt", "Drukāt"};
    QStringList ieslegtas;
    for (const QString& k : testlib::enabledCommands(w))
        for (const char* r : kRindai) {
            const QString v = QString::fromUtf8(r);
            if (k == v || k.startsWith(v + QLatin1Char(' '))) ieslegtas << k;
        }
    // and those that declared they act on a row of this list, whatever their caption
    for (const auto& [k, t] : rindasKomandas(w))
        if (ui::needGrid(k) == g) ieslegtas << t;
    ieslegtas.removeDuplicates();
    if (!ieslegtas.isEmpty())
        atrasti.add(id, QStringLiteral("grey"),
                    QStringLiteral("on its empty list %1 these stay enabled: %2")
                        .arg(describe(g), ieslegtas.join(QStringLiteral(", "))));
}

void Apsekosana::dati(const QString& id, QWidget* w) {
    ui::Grid* g = saraksts(w);
    if (!g || !g->model()) return;
    const QString status = klerks.on(w).status().trimmed();
    // the table the list reads, when its select names one
    static const QRegularExpression no(QStringLiteral("\\bFROM\\s+([A-Z][A-Z0-9_$]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    // the select's own FROM, not one of a sub-select
    const QString sql = g->dataSet()->selectSql();
    QString tabula;
    for (auto it = no.globalMatch(sql); it.hasNext() && tabula.isEmpty();) {
        const QRegularExpressionMatch m = it.next();
        const QString prieks = sql.left(m.capturedStart());
        if (prieks.count(QLatin1Char('(')) == prieks.count(QLatin1Char(')')))
            tabula = m.captured(1).toUpper();
    }
    int demo = 0;
    if (!tabula.isEmpty()) {
        try {
            demo = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM ") + tabula);
        } catch (const std::exception&) {
            demo = 0; // a procedure or a derived table
        }
    }
    if (g->model()->rowCount() > 0) {
        // on the demonstration firm a list shows every row of its table (the firm's dates follow
        // today, so its periods hold them all), unless it shows a part by design
        if (demo <= 0 || dalasSaraksti().count(id)) return;
        const int ir = g->dataSet()->count();
        if (ir < demo)
            atrasti.add(id, QStringLiteral("part"),
                        QStringLiteral("the list %1 opens with %2 of the %3 rows of %4")
                            .arg(describe(g))
                            .arg(ir)
                            .arg(demo)
                            .arg(tabula));
        return;
    }
    if (demo > 0)
        atrasti.add(id, QStringLiteral("data"),
                    QStringLiteral("the list %1 shows none of the %2 rows of %3 (status: \"%4\")")
                        .arg(describe(g))
                        .arg(demo)
                        .arg(tabula, status));
    else if (status.isEmpty())
        atrasti.add(
            id, QStringLiteral("data"),
            QStringLiteral("the list %1 opens empty (%2 has no rows) and its status line does not say why")
                .arg(describe(g), tabula.isEmpty() ? QStringLiteral("its select") : tabula));
}

void Apsekosana::jaunieLogi(const QString& id, const QSet<QWidget*>& bija) {
    for (QWidget* w : redzamie()) {
        if (bija.contains(w) || w == forma.get()) continue;
        QPointer<QWidget> p(w);
        izmers(id + QLatin1Char('>') + describe(w), w);
        if (p) p->hide();
    }
}

QObject* Apsekosana::komanda(QWidget* w, const QString& caption) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->window() == w && b->isVisibleTo(w) && b->isEnabled() && !b->isCheckable() &&
            virsraksts(b, b->text(), caption))
            return b;
    // the actions of the window's own menu bar (with its sub-menus) and tool bars
    QAction* found = nullptr;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& l) {
        for (QAction* a : l) {
            if (found || a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
            if (a->menu())
                walk(a->menu()->actions());
            else if (virsraksts(a, a->text(), caption))
                found = a;
        }
    };
    for (QMenuBar* bar : w->findChildren<QMenuBar*>())
        if (bar->window() == w) walk(bar->actions());
    for (QToolBar* bar : w->findChildren<QToolBar*>())
        if (bar->window() == w && bar->isVisibleTo(w)) walk(bar->actions());
    return found;
}

std::vector<std::pair<QObject*, QString>> Apsekosana::rindasKomandas(QWidget* w) {
    std::vector<std::pair<QObject*, QString>> out;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->window() == w && b->isVisibleTo(w) && b->isEnabled() && ui::needGrid(b))
            out.emplace_back(b, plain(b->text().isEmpty() ? b->toolTip() : b->text()));
    for (QAction* a : w->findChildren<QAction*>())
        if (a->isEnabled() && a->isVisible() && !a->menu() && ui::needGrid(a) && !plain(a->text()).isEmpty())
            out.emplace_back(a, plain(a->text()));
    return out;
}

QAbstractItemView* Apsekosana::ierakstuSaraksts(QWidget* w) {
    if (ui::Grid* g = saraksts(w); g && g->model() && g->model()->rowCount() > 0) return g;
    // else its largest tree or plain list with rows (groups, departments, the users, the currency rates)
    QAbstractItemView* koks = nullptr;
    for (QAbstractItemView* t : w->findChildren<QAbstractItemView*>()) {
        if (!qobject_cast<QTreeView*>(t) && !qobject_cast<QListView*>(t)) continue;
        if (t->window() == w && t->isVisible() && t->isEnabled() && t->model() &&
            t->model()->rowCount(t->rootIndex()) > 0 &&
            (!koks || t->width() * t->height() > koks->width() * koks->height()))
            koks = t;
    }
    return koks;
}

QList<QPersistentModelIndex> Apsekosana::pirmasRindas(QAbstractItemView* v, int n) {
    QList<QPersistentModelIndex> out;
    if (!v->model()) return out;
    auto* koks = qobject_cast<QTreeView*>(v);
    QModelIndex i = v->model()->index(0, 0, v->rootIndex());
    while (i.isValid() && out.size() < n) {
        out << i;
        if (!koks) {
            i = v->model()->index(i.row() + 1, 0, v->rootIndex());
            continue;
        }
        if (v->model()->hasChildren(i) && !koks->isExpanded(i)) koks->expand(i);
        i = koks->indexBelow(i);
    }
    return out;
}

void Apsekosana::klikskis(QAbstractItemView* v, const QModelIndex& rinda) {
    v->scrollTo(rinda);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(rinda).center());
    QApplication::processEvents();
}

QString Apsekosana::dialogaId(const QString& logs, QWidget* d) {
    return logs + QLatin1Char('>') +
           (d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className()) : d->objectName());
}

bool Apsekosana::rakstitajaIeraksts(const QString& id, QWidget* w,
                                    const std::function<void(const QString&, QWidget*)>& ieraksts) {
    QPointer<QWidget> logs(w);
    QAbstractItemView* skats = ierakstuSaraksts(w);
    if (!skats) return false;
    bool darits = false;
    for (const QPersistentModelIndex& i : pirmasRindas(skats, 3)) {
        if (darits || !logs || !logs->isVisible()) break;
        if (!i.isValid()) continue;
        klikskis(skats, i);
        atbildes.piekrist = true;
        atvertIerakstu(w, skats, i, [&](QWidget* k) {
            atbildes.piekrist = false;
            if (darits) return;
            darits = true;
            ieraksts(k == w ? id : dialogaId(id, k), k);
        });
        atbildes.piekrist = false;
    }
    return darits;
}

bool Apsekosana::atvertIerakstu(QWidget* w, QAbstractItemView* saraksts, const QModelIndex& rinda,
                                const std::function<void(QWidget*)>& ieraksts) {
    QObject* labot = komanda(w, QStringLiteral("Labot"));
    if (!labot)
        for (const auto& [k, t] : rindasKomandas(w))
            if (t.startsWith(QStringLiteral("Labot")) && !labot) labot = k;
    if (!labot)
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->window() == w && b->isVisible() && b->isEnabled() && ui::opensRecord(b) && !labot)
                labot = b;
    if (!labot)
        for (QAction* a : w->findChildren<QAction*>())
            if (a->isEnabled() && ui::opensRecord(a) && !labot) labot = a;
    // a card on a tab of the window the clerk turns to (the goods card): its tab clicked, and the
    // list's tab clicked again once the record is done
    QTabWidget* lapas = nullptr;
    int kartesLapa = -1;
    if (!labot)
        for (QTabWidget* t : w->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count() && !lapas; ++i)
                if (t->window() == w && t->isVisible() && t->isTabEnabled(i) &&
                    ui::opensRecord(t->widget(i)) && !t->widget(i)->isAncestorOf(saraksts)) {
                    lapas = t;
                    kartesLapa = i;
                }
    bool sasniegts = false;
    const int dzilums = dialogi.depth;
    auto citi = dialogi.dialogs;
    dialogi.dialogs = [&](QWidget* d) {
        if (!sasniegts && dialogi.depth == dzilums + 1) {
            sasniegts = true;
            ieraksts(d);
        } else if (citi) {
            citi(d);
        }
    };
    const auto atpakal = qScopeGuard([&] { dialogi.dialogs = citi; });
    const QSet<QWidget*> bija = redzamie();
    try {
        if (labot) {
            nospiest(labot);
        } else if (lapas) {
            QTest::mouseClick(lapas->tabBar(), Qt::LeftButton, {},
                              lapas->tabBar()->tabRect(kartesLapa).center());
        } else if (rinda.isValid()) {
            saraksts->scrollTo(rinda);
            QTest::mouseDClick(saraksts->viewport(), Qt::LeftButton, {},
                               saraksts->visualRect(rinda).center());
        }
        QApplication::processEvents();
    } catch (const std::exception& e) {
        atbildes.shown << QString::fromUtf8(e.what());
    }
    if (sasniegts) return true;
    // a window opened beside the list
    for (QWidget* n : redzamie())
        if (!bija.contains(n) && n != forma.get()) {
            testlib::showAndSettle(n);
            QPointer<QWidget> p(n);
            if (!sasniegts) {
                sasniegts = true;
                ieraksts(n);
            }
            if (p) p->close();
            QApplication::processEvents();
            if (p && p->isVisible()) p->hide();
        }
    if (sasniegts) return true;
    // the list's own window editing in place
    if (w->isVisible() && komanda(w, QStringLiteral("Saglabāt"))) {
        ieraksts(w);
        if (QPointer<QTabWidget> l(lapas); l && l->isVisible())
            for (int i = 0; i < l->count(); ++i)
                if (l->widget(i)->isAncestorOf(saraksts)) {
                    QTest::mouseClick(l->tabBar(), Qt::LeftButton, {}, l->tabBar()->tabRect(i).center());
                    QApplication::processEvents();
                    break;
                }
        return true;
    }
    return false;
}

void Apsekosana::nospiest(QObject* k) {
    if (auto* b = qobject_cast<QAbstractButton*>(k))
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    else if (auto* a = qobject_cast<QAction*>(k))
        a->trigger();
    QApplication::processEvents();
}

QString ImportaFaili::openFile(const QString& title, const QString& filter, const QString& dir) {
    ScriptedFiles::openFile(title, filter, dir);
    const QString mapeFiksturam = testlib::sourceDir() + QStringLiteral("/tests/fixtures/importi/");
    QString fails;
    if (title.contains(QStringLiteral("ISO"))) fails = QStringLiteral("izraksts-camt053.xml");
    // the first kind the filter names, else the title
    static const QRegularExpression veids(QStringLiteral("\\b(xlsx|xml|csv|txt)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString& t : {filter, title}) {
        if (!fails.isEmpty()) break;
        const QRegularExpressionMatch m = veids.match(t);
        if (!m.hasMatch()) continue;
        const QString v = m.captured(1).toLower();
        fails = v == QLatin1String("xml") ? QStringLiteral("izraksts-camt053.xml")
                                          : QStringLiteral("rindas.") + v;
    }
    if (fails.isEmpty()) return {};
    const QString kur = m_mape + QStringLiteral("/imports-%1").arg(++dotas);
    QDir().mkpath(kur);
    const QString kopija = kur + QLatin1Char('/') + fails;
    QFile::copy(mapeFiksturam + fails, kopija);
    QFile(kopija).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return kopija;
}

QStringList Apsekosana::spiestVisu(const QString& id, QWidget* logs, const std::function<bool()>& velreiz,
                                   bool arFailiem) {
    QPointer<QWidget> w(logs);
    QStringList spiestas;
    QList<QPointer<QObject>> arFailu, nolasija; // asked for a file; handed one, took it without a word
    // the commands as they stand when the window opened; each pressed only while still enabled
    QList<QPointer<QObject>> komandas;
    for (QAbstractButton* b : logs->findChildren<QAbstractButton*>()) {
        if (b->window() != logs || !b->isVisibleTo(logs) || b->isCheckable() || qobject_cast<QCheckBox*>(b) ||
            qobject_cast<QRadioButton*>(b))
            continue;
        const QString t = plain(b->text().isEmpty() ? b->toolTip() : b->text());
        if (t.isEmpty() || t.contains(QStringLiteral("Aizvērt"))) continue;
        komandas << b;
    }
    for (QMenuBar* bar : logs->findChildren<QMenuBar*>())
        if (bar->window() == logs) {
            std::function<void(const QList<QAction*>&)> visas = [&](const QList<QAction*>& l) {
                for (QAction* a : l) {
                    if (a->isSeparator() || !a->isVisible()) continue;
                    if (a->menu())
                        visas(a->menu()->actions());
                    else if (!a->isCheckable())
                        komandas << a;
                }
            };
            visas(bar->actions());
        }
    // false when the command is no longer there to press
    const auto spiest = [&](const QPointer<QObject>& k) {
        if (!w || !w->isVisible() || !k) return false;
        const QSet<QWidget*> bija = redzamie();
        const int dotas = faili ? faili->dotas : 0;
        const size_t prasits = faili ? faili->asked.size() : 0;
        const qsizetype teikts = atbildes.pazinojumi.size();
        // an exception is what the program's error handler would show; the walk goes on as the program
        // does
        try {
            if (auto* b = qobject_cast<QAbstractButton*>(k.data())) {
                if (!b->isEnabled() || !b->isVisible()) return false;
                spiestas << plain(b->text().isEmpty() ? b->toolTip() : b->text());
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            } else if (auto* a = qobject_cast<QAction*>(k.data())) {
                if (!a->isEnabled()) return false;
                spiestas << plain(a->text());
                a->trigger();
            }
            QApplication::processEvents();
        } catch (const std::exception& e) {
            spiestas.last() += QStringLiteral(" [error: ") + QString::fromUtf8(e.what()) + QLatin1Char(']');
        }
        if (faili && faili->asked.size() > prasits && !arFailu.contains(k)) {
            arFailu << k;
            if (faili->dotas > dotas && atbildes.pazinojumi.size() == teikts) nolasija << k;
        }
        jaunieLogi(id, bija);
        return true;
    };
    for (QPointer<QObject>& k : komandas) {
        // a second time where `velreiz` asks for it, as the first dialog it opened closed too soon
        for (int reize = 0; reize < 2; ++reize) {
            if (!spiest(k)) break;
            if (!velreiz || !velreiz()) break;
        }
    }
    if (!arFailiem) return spiestas;
    for (const QPointer<QObject>& lasa : nolasija) {
        // a window beside that its save closed is opened again, as the clerk opens it from where he
        // chose it; a modal dialog once closed is gone
        if (w && !w->isVisible() && !w->isModal()) w->show();
        if (!spiest(lasa)) continue;
        for (const QPointer<QObject>& k : komandas) {
            if (!k || arFailu.contains(k)) continue;
            const QString t = plain(qobject_cast<QAbstractButton*>(k.data())
                                        ? static_cast<QAbstractButton*>(k.data())->text()
                                        : static_cast<QAction*>(k.data())->text());
            if (t.startsWith(QStringLiteral("Dzēst"))) continue;
            spiest(k);
        }
    }
    return spiestas;
}

QList<QPointer<QAction>> Apsekosana::popupVienumi(QWidget* w, ui::Grid* g, int rinda) {
    QPointer<ui::Grid> p(g);
    klerks.on(w).clickRow(rinda, g->objectName());
    // the menu a right click opens, read and closed
    QList<QPointer<QAction>> vienumi;
    QTimer lasit;
    lasit.setSingleShot(true);
    QObject::connect(&lasit, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) return;
        std::function<void(const QList<QAction*>&)> visi = [&](const QList<QAction*>& l) {
            for (QAction* a : l)
                if (a->menu())
                    visi(a->menu()->actions());
                else if (!a->isSeparator() && a->isVisible() && a->isEnabled())
                    vienumi << a;
        };
        visi(m->actions());
        m->close();
    });
    lasit.start(0);
    if (!p) return vienumi;
    QWidget* kur = p->viewport();
    int k = 0;
    while (k + 1 < p->model()->columnCount() && p->isColumnHidden(k))
        ++k;
    const QPoint vid = p->visualRect(p->model()->index(rinda, k)).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, vid, kur->mapToGlobal(vid));
    QApplication::sendEvent(kur, &e);
    QApplication::processEvents();
    return vienumi;
}

void Apsekosana::izpildit(const QString& id, QAction* a) {
    const QSet<QWidget*> bija = redzamie();
    // the clerk chose the command: what it asks is confirmed, and the dialogs it runs are worked as ever
    atbildes.piekrist = true;
    const auto atpakal = qScopeGuard([this] { atbildes.piekrist = false; });
    a->trigger();
    QApplication::processEvents();
    // a window it opened beside (a list editor, an import) is worked as the clerk works it: its commands
    // pressed, an import's on the file it was handed, a value typed into the first cell each of its lists
    // lets one type into, then the window closed, a question to save answered yes
    for (QWidget* n : redzamie()) {
        if (bija.contains(n) || n == forma.get()) continue;
        QPointer<QWidget> l(n);
        testlib::showAndSettle(n);
        izmers(id + QLatin1Char('>') + describe(n), n);
        testlib::activate(n);
        spiestVisu(id + QLatin1Char('>') + describe(n), n, {}, true);
        if (!l) continue;
        if (!l->isVisible()) l->show();
        for (QTableView* t : n->findChildren<QTableView*>()) {
            if (!l || !t->isVisible() || !t->model() || t->model()->rowCount() == 0) continue;
            for (int k = 0; k < t->model()->columnCount(); ++k) {
                const QString virsraksts = t->model()->headerData(k, Qt::Horizontal).toString();
                if (t->isColumnHidden(k) || virsraksts.isEmpty() ||
                    !(t->model()->flags(t->model()->index(0, k)) & Qt::ItemIsEditable))
                    continue;
                klerks.on(n).typeInCell(0, virsraksts, QStringLiteral("1"), t->objectName());
                break;
            }
        }
        QApplication::processEvents();
        if (l && l->isVisible()) l->close();
        QApplication::processEvents();
        if (l && l->isVisible()) l->hide();
    }
}

QStringList Apsekosana::skatitVisu(const QString& id, QWidget* logs, Skatit kur) {
    QPointer<QWidget> w(logs);
    QStringList darits;
    // each step as the program runs it: an exception is what its error handler would show
    const auto solis = [&](const QString& kas, const std::function<void()>& darbs) {
        if (!w || !w->isVisible()) return;
        const QSet<QWidget*> bija = redzamie();
        darits << kas;
        try {
            darbs();
            QApplication::processEvents();
        } catch (const std::exception& e) {
            darits.last() += QStringLiteral(" [error: ") + QString::fromUtf8(e.what()) + QLatin1Char(']');
        }
        jaunieLogi(id, bija);
    };
    for (QLineEdit* e : kur == Skatit::Saraksti ? QList<QLineEdit*>() : lauki(logs)) {
        QPointer<QLineEdit> p(e);
        solis(QStringLiteral("typed in ") + describe(e), [p] {
            if (!p || !p->isVisible() || !p->isEnabled()) return;
            p->setFocus();
            QTest::keyClicks(p, QStringLiteral("1"));
            if (p) QTest::keyClick(p, Qt::Key_Tab);
        });
    }
    for (QCheckBox* b : kur == Skatit::Saraksti ? QList<QCheckBox*>() : logs->findChildren<QCheckBox*>()) {
        if (b->window() != logs || !b->isVisibleTo(logs) || !b->isEnabled()) continue;
        QPointer<QCheckBox> p(b);
        solis(QStringLiteral("ticked ") + plain(b->text()), [p] {
            for (int i = 0; i < 2 && p && p->isVisible() && p->isEnabled(); ++i) {
                QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(6, p->height() / 2));
                QApplication::processEvents();
            }
        });
    }
    // a dialog's lists of every kind (a picker may be a tree or a plain list), the window's grids
    for (QAbstractItemView* v : kur != Skatit::Logs ? saraksti(logs) : QList<QAbstractItemView*>()) {
        QPointer<QAbstractItemView> p(v);
        solis(QStringLiteral("double-clicked a row of ") + describe(v), [p] {
            const QList<QPersistentModelIndex> r = p ? pirmasRindas(p, 1) : QList<QPersistentModelIndex>();
            if (!p || !p->isVisible() || r.isEmpty()) return;
            QPersistentModelIndex rinda = r.first();
            // a table's first shown column: a hidden one has no place to click
            if (auto* t = qobject_cast<QTableView*>(p.data()))
                for (int k = 0; k < t->model()->columnCount() && t->isColumnHidden(rinda.column()); ++k)
                    rinda = t->model()->index(rinda.row(), k, rinda.parent());
            klikskis(p, rinda);
            if (p && rinda.isValid())
                QTest::mouseDClick(p->viewport(), Qt::LeftButton, {}, p->visualRect(rinda).center());
        });
        if (!w || !w->isVisible()) break;
    }
    for (ui::Grid* g : kur != Skatit::Logs ? QList<ui::Grid*>() : ui::Grid::gridsOf(logs)) {
        QPointer<ui::Grid> p(g);
        if (!g->isVisible() || !g->model() || g->model()->rowCount() == 0) continue;
        const QString n = g->objectName();
        solis(QStringLiteral("double-clicked a row of ") + n, [&, p, n] {
            if (p && p->isVisible()) klerks.on(w).doubleClickRow(0, n);
        });
        if (!p || !w || !w->isVisible()) break;
        if (p->contextMenuPolicy() != Qt::CustomContextMenu &&
            p->contextMenuPolicy() != Qt::ActionsContextMenu &&
            p->viewport()->contextMenuPolicy() != Qt::CustomContextMenu)
            continue;
        // the rows its items are chosen on: the first, and the first of each other kind the list names
        // (an order list's supplier order beside its buyers' orders)
        QList<int> rindas{0};
        const QString veidaLauks = ui::rowKindField(g);
        if (db::DataSet* ds = g->dataSet(); ds && !veidaLauks.isEmpty()) {
            QSet<QString> veidi{ds->value(0, veidaLauks).toString()};
            for (int i = 1; i < ds->fetchedCount() && i < p->model()->rowCount(); ++i)
                if (const QString v = ds->value(i, veidaLauks).toString(); !veidi.contains(v)) {
                    veidi.insert(v);
                    rindas << i;
                }
        }
        for (const int rinda : rindas) {
            if (!p || !w || !w->isVisible() || rinda >= p->model()->rowCount()) break;
            const QString kur = rinda ? QStringLiteral(" on row %1").arg(rinda + 1) : QString();
            for (const QPointer<QAction>& a : popupVienumi(w, p, rinda)) {
                if (!p || !w || !w->isVisible()) break;
                if (!a || !a->isEnabled()) continue;
                klerks.on(w).clickRow(rinda, n);
                solis(QStringLiteral("pop-up ") + plain(a->text()) + kur, [&, a] {
                    if (a) izpildit(id, a);
                });
            }
        }
    }
    return darits;
}

// ---- fields

const QSet<QString>& Apsekosana::kesas() {
    // none today: a window that stores something as it reads it writes, whoever opened it
    static const QSet<QString> k;
    return k;
}

QList<QAbstractItemView*> Apsekosana::saraksti(QWidget* forma) {
    QList<QAbstractItemView*> out;
    for (QAbstractItemView* v : forma->findChildren<QAbstractItemView*>())
        if (v->window() == forma && v->isVisibleTo(forma) && !qobject_cast<QHeaderView*>(v) && v->model() &&
            v->model()->rowCount(v->rootIndex()) > 0)
            out << v;
    return out;
}

QList<QLineEdit*> Apsekosana::lauki(QWidget* forma) {
    QList<QLineEdit*> out;
    for (QLineEdit* e : forma->findChildren<QLineEdit*>()) {
        if (e->window() != forma || !e->isVisibleTo(forma) || !e->isEnabled() || e->isReadOnly()) continue;
        // the editor of a list's cell or a spin box's own line; an editable combo box's line is the
        // field the clerk types into
        bool ieksa = false;
        for (QWidget* p = e->parentWidget(); p && p != forma && !ieksa; p = p->parentWidget())
            ieksa = qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                    (qobject_cast<QComboBox*>(p) && p != e->parentWidget());
        if (!ieksa) out << e;
    }
    return out;
}

namespace {

// What a field holds, as the kit declared it, else as its validator or its present text shows (a
// date, or a number with its decimals).
ui::FieldKind veids(const QLineEdit* e) {
    const ui::FieldKind k = ui::fieldKind(e);
    if (k != ui::FieldKind::Text) return k;
    if (qobject_cast<const QDoubleValidator*>(e->validator()) ||
        qobject_cast<const QIntValidator*>(e->validator()))
        return ui::FieldKind::Number;
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return ui::FieldKind::Text;
    if (core::parseDate(t).isValid()) return ui::FieldKind::Date;
    // digits alone are as often a code, a number of a document or a telephone as a quantity
    if (core::parseNumber(t) && (t.contains(QLatin1Char('.')) || t.contains(QLatin1Char(','))))
        return ui::FieldKind::Number;
    return ui::FieldKind::Text;
}

// The spin boxes and date edits the clerk can type into in window `forma`.
QList<QAbstractSpinBox*> skaitlaLauki(QWidget* forma) {
    QList<QAbstractSpinBox*> out;
    for (QAbstractSpinBox* sb : forma->findChildren<QAbstractSpinBox*>()) {
        if (sb->window() != forma || !sb->isVisibleTo(forma) || !sb->isEnabled() || sb->isReadOnly())
            continue;
        bool sunaa = false; // a list's cell editor
        for (QWidget* p = sb->parentWidget(); p && p != forma && !sunaa; p = p->parentWidget())
            sunaa = qobject_cast<QAbstractItemView*>(p);
        if (!sunaa) out << sb;
    }
    return out;
}

QString lauksTeksta(const QLineEdit* e) {
    return e->objectName().isEmpty() ? ui::fieldCaption(e) : e->objectName();
}

// A statement or the engine's own words: what the clerk must never be shown.
bool dzinejaTeksts(const QString& s) {
    static const QRegularExpression re(
        QStringLiteral(
            "\\b(INSERT\\s+INTO|UPDATE\\s+\\w+\\s+SET|DELETE\\s+FROM|SELECT\\s.+\\sFROM|EXECUTE\\s+"
            "PROCEDURE)\\b|Dynamic SQL|string right truncation|arithmetic exception|conversion "
            "error|validation error|violation of|SQLSTATE|Engine Code|Token unknown|lock conflict|"
            "numeric value is out of range|Column unknown|Table unknown"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(s).hasMatch();
}

QSet<QWidget*> redzamieLogi() {
    QSet<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        // a tool tip (a full field's note) is no window
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip) s.insert(w);
    return s;
}

// An inactive window's fields get no focus events; under a real window system the window's own
// focus lands a moment after its activation, and a field focused before it would lose it unseen.
// A field left by the activation runs its exit handler, whose exception is what the program's one
// error handler shows: kept with the messages, as the walk goes on as the program does.
void aktivizet(QWidget* forma, QStringList& zinas) {
    try {
        const bool bija = forma->window()->isActiveWindow();
        testlib::activate(forma->window());
        if (!bija) QTest::qWait(20);
    } catch (const std::exception& x) {
        zinas << QString::fromUtf8(x.what());
    }
}

} // namespace

void Apsekosana::enterUzPrieksu(const QString& id, QWidget* forma) {
    QPointer<QWidget> f(forma);
    QStringList paliek, aizver;
    aktivizet(forma, atbildes.shown);
    for (QLineEdit* e : lauki(forma)) {
        if (!f || !f->isVisible()) break;
        if (ui::opensOnEnter(e) || !e->isVisible() || !e->isEnabled()) continue;
        QPointer<QLineEdit> lauks(e);
        e->setFocus();
        QApplication::processEvents();
        if (QApplication::focusWidget() != e) continue; // a field that takes no focus takes no key
        const int bijaDialogi = int(dialogi.ran.size());
        const QSet<QWidget*> bija = redzamieLogi();
        try {
            QTest::keyClick(e, Qt::Key_Return);
            QApplication::processEvents();
        } catch (const std::exception& x) {
            atbildes.shown << QString::fromUtf8(x.what());
        }
        const QString n = lauks ? lauksTeksta(lauks) : QStringLiteral("?");
        if (!f || !f->isVisible()) {
            aizver << n;
            break;
        }
        bool atvera = int(dialogi.ran.size()) > bijaDialogi;
        for (QWidget* w : redzamieLogi())
            if (!bija.contains(w)) {
                atvera = true;
                w->hide();
            }
        if (!atvera && lauks && QApplication::focusWidget() == lauks) paliek << n;
    }
    if (!aizver.isEmpty())
        atrasti.add(id, QStringLiteral("enter"),
                    QStringLiteral("Enter in %1 closed the window").arg(aizver.join(QStringLiteral(", "))));
    if (!paliek.isEmpty())
        atrasti.add(id, QStringLiteral("enter"),
                    QStringLiteral("Enter in %1 does not move to the next field")
                        .arg(paliek.join(QStringLiteral(", "))));
}

void Apsekosana::datumiUnRitenis(const QString& id, QWidget* forma) {
    QPointer<QWidget> f(forma);
    aktivizet(forma, atbildes.shown);
    QStringList neraksta;
    // a date typed over a date field after a click into it, as the clerk moves from one to the next;
    // or, `dalu`, typed whole over its year chosen by a double click (a part the date does not begin
    // with), as the clerk mends a date: a date of another day, month and year, so the field holding
    // only a part of it shows
    const auto rakstit = [&](QWidget* lauks, const QString& bija, const std::function<QDate()>& ir,
                             bool dalu) {
        const QDate d = core::parseDate(bija);
        if (!d.isValid()) return;
        QDate jauns = d.addDays(d.day() < 15 ? 13 : -13);
        if (dalu) {
            jauns = d.addYears(d.year() >= 2900 ? -2 : 1).addMonths(1);
            jauns = jauns.addDays(jauns.day() < 15 ? 3 : -3);
        }
        const QString t = jauns.toString(QStringLiteral("dd.MM.yyyy"));
        QPointer<QWidget> p(lauks);
        const QSet<QWidget*> logi = redzamie();
        if (dalu) {
            try {
                if (!testlib::typeOverWord(lauks, bija.mid(6, 4), t)) return;
            } catch (const std::exception& x) {
                atbildes.shown << QString::fromUtf8(x.what());
            }
            for (QWidget* w : redzamie())
                if (!logi.contains(w) && w != this->forma.get()) w->hide();
            if (p && p->isVisible() && ir() != jauns)
                neraksta << QStringLiteral("%1 (typed %2 over the year of %3 a double click chose, holds %4)")
                                .arg(describe(p), t, bija, ir().toString(QStringLiteral("dd.MM.yyyy")));
            return;
        }
        try {
            // the click goes to what lies under the pointer (a date edit's own line), the keys to the focus
            const QPoint kur(10, lauks->height() / 2);
            QWidget* zem = lauks->childAt(lauks->width() / 2, lauks->height() / 2);
            if (!zem) zem = lauks;
            QTest::mouseClick(zem, Qt::LeftButton, {}, zem->mapFrom(lauks, kur));
            QApplication::processEvents();
            QWidget* fokuss = QApplication::focusWidget();
            if (!p || !fokuss || (fokuss != p && !p->isAncestorOf(fokuss))) return;
            QTest::keyClicks(fokuss, t);
            if (p) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        } catch (const std::exception& x) {
            atbildes.shown << QString::fromUtf8(x.what());
        }
        for (QWidget* w : redzamie())
            if (!logi.contains(w) && w != this->forma.get()) w->hide();
        if (p && p->isVisible() && ir() != jauns)
            neraksta << QStringLiteral("%1 (typed %2 over %3, holds %4)")
                            .arg(describe(p), t, bija, ir().toString(QStringLiteral("dd.MM.yyyy")));
    };
    for (QLineEdit* e : lauki(forma)) {
        if (!f || !f->isVisible()) break;
        if (e->isVisible() && veids(e) == ui::FieldKind::Date) {
            QPointer<QLineEdit> p(e);
            const auto ir = [p] { return p ? core::parseDate(p->text().trimmed()) : QDate(); };
            rakstit(e, e->text().trimmed(), ir, false);
            if (p && p->isVisible()) rakstit(e, p->text().trimmed(), ir, true);
        }
    }
    for (QAbstractSpinBox* sb : skaitlaLauki(forma)) {
        if (!f || !f->isVisible()) break;
        if (auto* de = qobject_cast<QDateTimeEdit*>(sb);
            de && de->isVisible() && de->displayedSections() & QDateTimeEdit::DaySection) {
            QPointer<QDateTimeEdit> p(de);
            const auto ir = [p] { return p ? p->date() : QDate(); };
            rakstit(de, de->date().toString(QStringLiteral("dd.MM.yyyy")), ir, false);
            // a blank date shows no day to choose
            if (p && p->isVisible() && core::parseDate(p->text()).isValid())
                rakstit(de, p->date().toString(QStringLiteral("dd.MM.yyyy")), ir, true);
        }
    }
    if (!neraksta.isEmpty())
        atrasti.add(id, QStringLiteral("enter"),
                    QStringLiteral("a date typed over a date field is not what it holds: ") +
                        neraksta.join(QStringLiteral(", ")));
    if (!f || !f->isVisible()) return;
    // the wheel over a closed combo box or a spin box the focus is not in turns the page, not the value
    QStringList griezas;
    QWidget* ara = nullptr;
    for (QLineEdit* e : lauki(forma))
        if (e->isVisible() && !ara) ara = e;
    for (QWidget* w : forma->findChildren<QWidget*>()) {
        auto* cb = qobject_cast<QComboBox*>(w);
        auto* sb = qobject_cast<QAbstractSpinBox*>(w);
        if ((!cb && !sb) || w->window() != forma || !w->isVisible() || !w->isEnabled()) continue;
        if (cb && cb->count() < 2) continue;
        try {
            if (ara)
                ara->setFocus();
            else
                forma->setFocus();
            QApplication::processEvents();
        } catch (const std::exception& x) {
            atbildes.shown << QString::fromUtf8(x.what());
        }
        if (w->hasFocus()) continue;
        const QString bija = cb ? cb->currentText() : sb->text();
        QPointer<QWidget> p(w);
        const QPointF vid = QPointF(w->rect().center());
        for (const int virziens : {-120, 120}) {
            if (!p) break;
            QWheelEvent rat(vid, QPointF(w->mapToGlobal(vid.toPoint())), QPoint(), QPoint(0, virziens),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            try {
                QApplication::sendEvent(p, &rat);
                QApplication::processEvents();
            } catch (const std::exception& x) {
                atbildes.shown << QString::fromUtf8(x.what());
            }
            const QString ir = !p ? bija : cb ? cb->currentText() : sb->text();
            if (ir != bija) {
                griezas << QStringLiteral("%1 (\"%2\" became \"%3\")").arg(describe(w), bija, ir);
                break;
            }
        }
        if (!f || !f->isVisible()) break;
    }
    if (!griezas.isEmpty())
        atrasti.add(id, QStringLiteral("enter"),
                    QStringLiteral("the wheel changed a closed field without the focus: ") +
                        griezas.join(QStringLiteral(", ")));
}

namespace {

// A button standing beside a line edit on its line, as a picker stands beside the field it fills
// (in a label's place to its left, or just right of it), with that field.
QLineEdit* izvelesLauks(QWidget* forma, QAbstractButton* b, const QList<QLineEdit*>& lauki) {
    static const char* const kKomandas[] = {"Saglabāt", "Aizvērt", "Atcelt", "Jauns", "Dzēst",
                                            "Labot",    "Drukāt",  "Kopēt",  "OK",    "Izvēlēties"};
    const QString t = plain(b->text());
    for (const char* k : kKomandas)
        if (t.startsWith(QString::fromUtf8(k))) return nullptr;
    const QRect r(b->mapTo(forma, QPoint(0, 0)), b->size());
    QLineEdit* best = nullptr;
    int attalums = 13;
    for (QLineEdit* e : lauki) {
        if (!e->isVisible() || e->window() != forma || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            continue;
        const QRect l(e->mapTo(forma, QPoint(0, 0)), e->size());
        if (l.top() >= r.bottom() || l.bottom() <= r.top()) continue;
        const int a = l.left() >= r.right()   ? l.left() - r.right()
                      : r.left() >= l.right() ? r.left() - l.right()
                                              : 99;
        if (a < attalums) {
            attalums = a;
            best = e;
        }
    }
    return best;
}

// Fields a picker fills as its own though they stand off its line: window, picker, field. The
// returns header's "Kods" stands under the direction box, yet it is the client's own code: a code
// typed there chooses the client, and the client chosen with "Klients" shows his code there.
bool izvelesPasaLauks(const QString& id, const QWidget* b, const QWidget* lauks) {
    static const char* const kPasi[][3] = {{"MenuAtgriezana1", "BtPiegadatajs", "ShIdKods"}};
    for (const auto& [logs, poga, l] : kPasi)
        if (id == QLatin1String(logs) && b->objectName() == QLatin1String(poga) &&
            lauks->objectName() == QLatin1String(l))
            return true;
    return false;
}

} // namespace

QStringList& Apsekosana::izveletie() {
    static QStringList l;
    return l;
}

void Apsekosana::izveleNepatrauc(const QString& id, QWidget* forma) {
    QPointer<QWidget> f(forma);
    aktivizet(forma, atbildes.shown);
    // the date fields, each given a date of its own as the clerk types it
    struct Datums {
        QPointer<QWidget> lauks;
        std::function<QString()> teksts;
    };
    std::vector<Datums> datumi;
    // a date of its own in each field, so a date worked out from another one shows
    int nr = 0;
    const auto rakstit = [&](QWidget* lauks, QString t = {}) {
        if (t.isEmpty()) t = core::today().addDays(40 + 3 * nr++).toString(QStringLiteral("dd.MM.yyyy"));
        try {
            lauks->setFocus();
            if (auto* e = qobject_cast<QLineEdit*>(lauks)) e->selectAll();
            if (auto* sb = qobject_cast<QAbstractSpinBox*>(lauks)) sb->selectAll();
            QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : lauks, t);
            if (QApplication::focusWidget()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        } catch (const std::exception& x) {
            atbildes.shown << QString::fromUtf8(x.what());
        }
    };
    for (QLineEdit* e : lauki(forma)) {
        if (!f || !f->isVisible()) return;
        if (!e->isVisible() || veids(e) != ui::FieldKind::Date || ui::opensOnEnter(e)) continue;
        QPointer<QLineEdit> p(e);
        rakstit(e);
        datumi.push_back(Datums{e, [p] { return p ? p->text().trimmed() : QString(); }});
    }
    for (QAbstractSpinBox* sb : skaitlaLauki(forma)) {
        if (!f || !f->isVisible()) return;
        auto* de = qobject_cast<QDateTimeEdit*>(sb);
        if (!de || !de->isVisible() || !(de->displayedSections() & QDateTimeEdit::DaySection)) continue;
        QPointer<QDateTimeEdit> p(de);
        rakstit(de);
        datumi.push_back(
            Datums{de, [p] { return p ? p->date().toString(QStringLiteral("dd.MM.yyyy")) : QString(); }});
    }
    // the header's other fields the clerk types into: a text of its own in each text field, a figure of
    // its own in each number field; what each then holds is the clerk's (a field that took nothing is
    // left to the picker that owns it)
    struct Teksts {
        QPointer<QLineEdit> lauks;
        QString klerka;
    };
    std::vector<Teksts> teksti;
    int tnr = 0;
    for (QLineEdit* e : lauki(forma)) {
        if (!f || !f->isVisible()) return;
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || ui::opensOnEnter(e)) continue;
        const ui::FieldKind k = veids(e);
        if (k == ui::FieldKind::Date) continue;
        ++tnr;
        rakstit(e,
                k == ui::FieldKind::Number ? QString::number(6 + tnr) : QStringLiteral("Klerks %1").arg(tnr));
        teksti.push_back(Teksts{e, {}});
    }
    for (Teksts& t : teksti)
        if (t.lauks) t.klerka = t.lauks->text().trimmed();
    if ((datumi.empty() && teksti.empty()) || !f || !f->isVisible()) return;
    // the pickers beside the fields
    std::vector<std::pair<QPointer<QAbstractButton>, QPointer<QLineEdit>>> izveles;
    for (QAbstractButton* b : forma->findChildren<QAbstractButton*>())
        if (b->window() == forma && b->isVisible() && b->isEnabled() && !b->isCheckable())
            if (QLineEdit* e = izvelesLauks(forma, b, forma->findChildren<QLineEdit*>()))
                izveles.emplace_back(b, e);
    QStringList parraksti;
    for (auto& [b, savs] : izveles) {
        if (!f || !f->isVisible()) break;
        if (!b || !b->isVisible() || !b->isEnabled()) continue;
        std::map<QWidget*, QString> bija;
        for (const Datums& d : datumi)
            if (d.lauks) bija[d.lauks] = d.teksts();
        for (const Teksts& t : teksti)
            if (t.lauks) bija[t.lauks] = t.lauks->text().trimmed();
        bool izvelejas = false;
        auto citi = dialogi.dialogs;
        const int dzilums = dialogi.depth;
        // the picker's first row chosen with a double click, as the clerk chooses
        dialogi.dialogs = [&](QWidget* d) {
            if (izvelejas || dialogi.depth != dzilums + 1) return;
            QAbstractItemView* saraksts = ierakstuSaraksts(d);
            if (!saraksts) return;
            const QList<QPersistentModelIndex> r = pirmasRindas(saraksts, 1);
            if (r.isEmpty() || !r[0].isValid()) return;
            izvelejas = true;
            klikskis(saraksts, r[0]);
            QTest::mouseDClick(saraksts->viewport(), Qt::LeftButton, {}, saraksts->visualRect(r[0]).center());
            QApplication::processEvents();
        };
        const QSet<QWidget*> logi = redzamie();
        try {
            nospiest(b);
        } catch (const std::exception& x) {
            atbildes.shown << QString::fromUtf8(x.what());
        }
        dialogi.dialogs = citi;
        for (QWidget* w : redzamie())
            if (!logi.contains(w) && w != this->forma.get()) w->hide();
        if (!izvelejas) continue;
        izveletie() << QStringLiteral("%1>%2").arg(id, describe(b));
        for (const Datums& d : datumi) {
            if (!d.lauks || d.lauks == savs) continue;
            const auto it = bija.find(d.lauks);
            if (it != bija.end() && d.teksts() != it->second)
                parraksti << QStringLiteral("%1 in %2 changed the typed %3 \"%4\" to \"%5\"")
                                 .arg(describe(b), describe(savs), describe(d.lauks), it->second, d.teksts());
        }
        // the fields on the picker's own line are its own (a code beside the name it fills)
        const QRect rinda(b->mapTo(forma, QPoint(0, 0)), b->size());
        for (const Teksts& t : teksti) {
            if (!t.lauks || t.lauks == savs || t.klerka.isEmpty() || izvelesPasaLauks(id, b, t.lauks))
                continue;
            const QRect l(t.lauks->mapTo(forma, QPoint(0, 0)), t.lauks->size());
            if (l.top() < rinda.bottom() && l.bottom() > rinda.top()) continue;
            const auto it = bija.find(t.lauks);
            if (it != bija.end() && it->second == t.klerka && t.lauks->text().trimmed() != t.klerka)
                parraksti << QStringLiteral("%1 in %2 changed the typed %3 \"%4\" to \"%5\"")
                                 .arg(describe(b), describe(savs), describe(t.lauks), t.klerka,
                                      t.lauks->text().trimmed());
        }
    }
    if (!parraksti.isEmpty())
        atrasti.add(id, QStringLiteral("pick"),
                    QStringLiteral("a picker overwrote what the clerk typed: ") +
                        parraksti.join(QStringLiteral("; ")));
}

void Apsekosana::nederigaIevade(const QString& id, QWidget* forma, const QString& skaitlis, bool saglabat,
                                const QString& teksts) {
    QPointer<QWidget> f(forma);
    // the failure's row of the error log is written on the log's own connection by design
    const auto bezKludam = [](testlib::TabuluNospiedums n) {
        n.erase(QStringLiteral("O_ERRORINFO"));
        return n;
    };
    const testlib::TabuluNospiedums bija =
        tikaiZinas ? testlib::TabuluNospiedums() : bezKludam(testlib::nospiedums(c(), kesas()));
    const qsizetype zinasNo = atbildes.shown.size();
    struct Ierakstits {
        QPointer<QLineEdit> e;
        ui::FieldKind veids;
        QString teksts;
    };
    std::vector<Ierakstits> ierakstiti;
    aktivizet(forma, atbildes.shown);
    for (QLineEdit* e : lauki(forma)) {
        if (!f || !f->isVisible()) break;
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
        const ui::FieldKind k = veids(e);
        const QString t = k == ui::FieldKind::Number ? skaitlis
                          : k == ui::FieldKind::Date ? QStringLiteral("31.02.2026")
                                                     : teksts;
        QPointer<QLineEdit> lauks(e);
        // an exception is what the program's one error handler shows; the walk goes on as the program does
        try {
            e->setFocus();
            e->selectAll();
            if (t.isEmpty())
                QTest::keyClick(e, Qt::Key_Delete);
            else
                QTest::keyClicks(e, t);
            if (lauks) QTest::keyClick(lauks, Qt::Key_Tab);
            QApplication::processEvents();
        } catch (const std::exception& x) {
            atbildes.shown << QString::fromUtf8(x.what());
        }
        ierakstiti.push_back({lauks, k, t});
    }
    // spin boxes and date edits: the bad text typed over what they hold; left with it shown, it must
    // have had its word like any field's
    QStringList skaitiKlusi, izdomati, datumuLauki;
    for (QAbstractSpinBox* sb : skaitlaLauki(forma)) {
        if (!f || !f->isVisible()) break;
        QPointer<QAbstractSpinBox> lauks(sb);
        const QString t = qobject_cast<QDateTimeEdit*>(sb) ? QStringLiteral("31.02.2026") : skaitlis;
        QString bijaTeksts;
        try {
            QTest::mouseClick(sb, Qt::LeftButton, {}, QPoint(4, sb->height() / 2));
            sb->setFocus();
            sb->selectAll();
            bijaTeksts = sb->text().trimmed(); // the click may have stepped it
            QTest::keyClicks(sb, t);
            if (lauks) QTest::keyClick(lauks, Qt::Key_Tab);
            QApplication::processEvents();
        } catch (const std::exception& x) {
            atbildes.shown << QString::fromUtf8(x.what());
        }
        if (lauks && lauks->text().trimmed() == t && !lauks->hasAcceptableInput())
            skaitiKlusi << QStringLiteral("%1 \"%2\"").arg(describe(lauks), t);
        // a date edit fits the day to the month (28.02): a date neither typed nor held before is invented
        const auto* de = qobject_cast<QDateTimeEdit*>(lauks.data());
        if (de) datumuLauki << QLatin1Char('"') + ui::fieldCaption(de) + QLatin1Char('"');
        if (de && (de->displayedSections() & QDateTimeEdit::DaySection) && lauks->text().trimmed() != t &&
            lauks->text().trimmed() != bijaTeksts)
            izdomati
                << QStringLiteral("%1 \"%2\" became \"%3\"").arg(describe(lauks), t, lauks->text().trimmed());
    }
    if (!izdomati.isEmpty())
        atrasti.add(id, QStringLiteral("input"),
                    QStringLiteral("a date typed became another: ") + izdomati.join(QStringLiteral(", ")));
    if (!f || !f->isVisible()) return;
    const qsizetype saglabaNo = atbildes.shown.size();
    bool saglabats = false;
    if (QObject* s = saglabat ? komanda(forma, QStringLiteral("Saglabāt")) : nullptr) {
        saglabats = true;
        atbildes.piekrist = true;
        try {
            nospiest(s);
        } catch (const std::exception& x) {
            atbildes.shown << QString::fromUtf8(x.what());
        }
        atbildes.piekrist = false;
    }
    const QStringList zinas = atbildes.shown.mid(zinasNo);
    const QStringList saglabasanas = atbildes.shown.mid(saglabaNo);
    QStringList dzinejs;
    for (const QString& z : zinas)
        if (dzinejaTeksts(z)) dzinejs << z.left(160);
    if (!dzinejs.isEmpty())
        atrasti.add(id, QStringLiteral("engine"),
                    QStringLiteral("the screen showed SQL or the engine's words: ") +
                        dzinejs.join(QStringLiteral(" / ")));
    QStringList klusi, gari;
    for (const Ierakstits& i : ierakstiti) {
        if (!i.e) continue;
        const QString ir = i.e->text();
        if (i.veids != ui::FieldKind::Text && ir.trimmed() == i.teksts && !ui::readableAs(i.veids, ir))
            klusi << QStringLiteral("%1 \"%2\"").arg(lauksTeksta(i.e), i.teksts);
        if (i.veids == ui::FieldKind::Text && ir.size() >= 300) gari << lauksTeksta(i.e);
    }
    // a bad value that got its message is named in it by the field's caption; the date edits' own
    // messages are about them
    QStringList laukuZinas;
    for (const QString& z : zinas) {
        bool datumam = false;
        for (const QString& d : datumuLauki)
            datumam = datumam || z.contains(d);
        if (!datumam) laukuZinas << z;
    }
    // (a number field that drops letters as they are typed held none of "abc": nothing to name)
    const auto atteica = [](const Ierakstits& i) {
        return std::any_of(i.teksts.begin(), i.teksts.end(),
                           [&](QChar c) { return ui::refusesCharacter(i.e, c); });
    };
    QStringList nenosaukti;
    for (const Ierakstits& i : ierakstiti) {
        if (!i.e || i.veids == ui::FieldKind::Text || laukuZinas.isEmpty() || atteica(i)) continue;
        const QString nos = ui::fieldCaption(i.e);
        bool nosaukts = false;
        for (const QString& z : laukuZinas)
            if (z.contains(nos, Qt::CaseInsensitive)) nosaukts = true;
        if (!nosaukts) nenosaukti << nos;
    }
    // ...by a caption the clerk sees, never by the field's inner name
    QStringList iekseji;
    for (const Ierakstits& i : ierakstiti) {
        if (!i.e || i.e->objectName().isEmpty() || ui::fieldCaption(i.e) != i.e->objectName()) continue;
        const QString pedinas = QLatin1Char('"') + i.e->objectName() + QLatin1Char('"');
        for (const QString& z : zinas)
            if (z.contains(pedinas)) {
                iekseji << i.e->objectName();
                break;
            }
    }
    if (!iekseji.isEmpty())
        atrasti.add(id, QStringLiteral("name"),
                    QStringLiteral("a message names a field by its inner name, not by a caption: ") +
                        iekseji.join(QStringLiteral(", ")));
    if (!nenosaukti.isEmpty())
        atrasti.add(
            id, QStringLiteral("name"),
            QStringLiteral("no message named the field of a bad value: %1 (said: %2)")
                .arg(nenosaukti.join(QStringLiteral(", ")), zinas.join(QStringLiteral(" / ")).left(200)));
    klusi << skaitiKlusi;
    if (!klusi.isEmpty() && zinas.isEmpty())
        atrasti.add(id, QStringLiteral("input"),
                    QStringLiteral("bad values taken without a word: ") + klusi.join(QStringLiteral(", ")));
    // a save refused for a bad number or date it names refused those, not the long texts
    bool citaLauka = !saglabasanas.isEmpty();
    for (const QString& z : saglabasanas) {
        bool nosauc = false;
        for (const Ierakstits& i : ierakstiti)
            if (i.e && i.veids != ui::FieldKind::Text && !ui::readableAs(i.veids, i.e->text()) &&
                z.contains(QLatin1Char('"') + ui::fieldCaption(i.e) + QLatin1Char('"')))
                nosauc = true;
        citaLauka = citaLauka && nosauc;
    }
    if (saglabats && !gari.isEmpty() && !saglabasanas.isEmpty() && !citaLauka)
        atrasti.add(id, QStringLiteral("length"),
                    QStringLiteral("300 characters taken where typed, the save refused them (%1): %2")
                        .arg(saglabasanas.value(0).left(120), gari.join(QStringLiteral(", "))));
    if (saglabats && !saglabasanas.isEmpty() && !tikaiZinas) {
        const QStringList d = testlib::atskiribas(bija, bezKludam(testlib::nospiedums(c(), kesas())));
        if (!d.isEmpty())
            atrasti.add(id, QStringLiteral("half"),
                        QStringLiteral("the save said \"%1\" and still changed: %2")
                            .arg(saglabasanas.join(QStringLiteral(" / ")).left(160),
                                 d.join(QStringLiteral("; ")).left(400)));
    }
}

} // namespace apsek
