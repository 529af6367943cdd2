#include "Apsekosana.h"
#include "app/Sakums.h"
#include "platform/registry/RegKey.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>

using apsek::Apsekosana;
using apsek::Vieta;

namespace {
// Says at the end of a walk how far its rule reached (`teksts` takes the count and the names), and
// empties the list for the next walk.
void pastastit(const QString& teksts, QStringList& kur) {
    if (!kur.isEmpty())
        std::fprintf(stderr, "%s\n",
                     teksts.arg(kur.size()).arg(kur.join(QStringLiteral(", "))).toUtf8().constData());
    kur.clear();
}

// The rows of a list the save walk opens and saves untouched: a few, as rows differ (an empty
// discount, a stamp, a kept colour), at a cost the sweep's time allows.
constexpr int kSaglabajamasRindas = 3;

// The save commands of a window, whatever their state (grey, on a tab page not shown): a window with
// one saves, so the save walk must reach it.
bool saglaba(QString t) {
    t.remove(QLatin1Char('&'));
    t = t.trimmed();
    return t == QStringLiteral("Saglabāt") || t == QStringLiteral("Saglabāt %");
}
QStringList saglabasanasKomandas(QWidget* w) {
    QStringList out;
    const auto kads = [](bool redzams, bool ieslegts) {
        return !redzams ? QStringLiteral(" (not shown)") : !ieslegts ? QStringLiteral(" (grey)") : QString();
    };
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->window() == w && saglaba(b->text()))
            out << QStringLiteral("\"%1\"").arg(b->text()) + kads(b->isVisibleTo(w), b->isEnabled());
    for (QAction* a : w->findChildren<QAction*>())
        if (!a->menu() && saglaba(a->text()))
            out << QStringLiteral("\"%1\"").arg(a->text()) + kads(a->isVisible(), a->isEnabled());
    return out;
}
} // namespace

namespace {

// The database as the view-only user may leave it: the operation log's rows of reports shown or
// printed are the record of what the user looked at, written by design on the log's own connection.
testlib::TabuluNospiedums bezSkatijumiem(testlib::TabuluNospiedums n) {
    QStringList& oplog = n[QStringLiteral("O_OPERACIJAS")];
    oplog.erase(
        std::remove_if(oplog.begin(), oplog.end(),
                       [](const QString& r) { return r.section(QLatin1Char('|'), 1, 1) == u"ATSKAITE"; }),
        oplog.end());
    return n;
}

// A message saying no row is chosen: "Nav datu, ko dzēst", "Nav iezīmēti …", "Nav atzīmēts …".
bool nekasNavIzvelets(const QString& z) {
    static const QRegularExpression re(
        QStringLiteral("^Nav datu|\\bNav (iezīmēt|atzīmēt|izvēlēt|atlasīt)\\w*\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re.match(z.trimmed()).hasMatch();
}

} // namespace

// As ADMIN: the window opens, fits the screen at its default size with no text clipped, and its list
// shows the demonstration firm's rows or says in its status line why it is empty.
class AdminaApsekosana : public Apsekosana, public ::testing::WithParamInterface<Vieta> {
protected:
    // The window, closed (and destroyed where the program lets it go), opened again through its menu
    // row: size, place and the widened column are as the user left them.
    // The list's filter is changed there as the clerk changes it; where the window keeps it (a filter
    // dialog's always; a field of the window's own where closing it then writes a setting it did not
    // write before), the window opened once more shows it so, and its list reads the rows it read then.
    void atkalAtverts(const Vieta& v, const apsek::Izkartojums& bija) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::optional<apsek::Izkartojums> ir;
        QString filtrs, stavoklis, atlase;
        std::map<QString, QString> pirms;
        const QString kluda = atvert(v, [&](QWidget* w) {
            ir = izkartojums(w, bija.kolonna, bija.paslepta);
            pirms = iestatijumi();
            filtrs = mainitFiltru(w);
            if (!filtrs.isEmpty()) {
                stavoklis = filtraStavoklis(w, filtrs);
                atlase = sarakstaAtlase(w);
                filtraDialogs = filtraDialogaLauki(w, filtrs);
            }
            w->close();
        });
        if (!kluda.isEmpty() || !ir) {
            atrasti.add(v.id, QStringLiteral("keep"), QStringLiteral("it did not open again: ") + kluda);
            return;
        }
        const QStringList citadi = apsek::izkartojumaAtskiribas(bija, *ir);
        if (!citadi.isEmpty())
            atrasti.add(v.id, QStringLiteral("keep"),
                        QStringLiteral("reopened: ") + citadi.join(QStringLiteral("; ")));
        if (filtrs.isEmpty()) return;
        mainitsFiltrs = {filtrs, stavoklis};
        filtraAtlase = atlase;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // a window kept open for the next showing writes what it keeps when the program ends
        if (!dialogaFiltrs(filtrs) && iestatijumi() == pirms) return;
        turetsFiltrs = {filtrs, stavoklis};
        QString redz, redzAtlase;
        atvert(v, [&](QWidget* w) {
            redzAtlase = sarakstaAtlase(w);
            redz = filtraStavoklis(w, filtrs);
            w->close();
        });
        if (redz != stavoklis)
            atrasti.add(v.id, QStringLiteral("keep"),
                        QStringLiteral("reopened: the list's filter %1, left \"%2\", shows \"%3\"")
                            .arg(filtrs, stavoklis, redz));
        else if (redzAtlase != atlase)
            atrasti.add(
                v.id, QStringLiteral("keep"),
                QStringLiteral("reopened: the list's filter %1 shows \"%2\" but the list reads \"%3\", "
                               "not \"%4\" as it did")
                    .arg(filtrs, stavoklis, redzAtlase, atlase));
    }

    // The settings of the settings file as they stand, but the windows' sizes, places and grid layouts,
    // which the rules above hold apart (the main window's own size among them).
    static std::map<QString, QString> iestatijumi() {
        std::map<QString, QString> m;
        QSettings s(reg::file(), QSettings::IniFormat);
        for (const QString& k : s.allKeys())
            if (!k.contains(QStringLiteral("/FormSetup/")) && !k.contains(QStringLiteral("/GridSetup/")))
                m[k] = s.value(k).toString();
        return m;
    }
    std::optional<std::pair<QString, QString>> turetsFiltrs;  // the kept filter field and what it shows
    std::optional<std::pair<QString, QString>> mainitsFiltrs; // the filter changed, kept or not
    QString filtraAtlase; // the rows the list read with the filter changed
    // every field of the filter dialog as the clerk left it with the filter changed, which the restart
    // must bring back whole: a field kept under another's name (an end date read back from the start
    // date's value) shows there, not in the one choice changed
    QString filtraDialogs;
    // the windows whose list's filter was changed, so the end of the walk says how far the rule reached
    static QStringList& filtri() {
        static QStringList l;
        return l;
    }
    static void TearDownTestSuite() {
        pastastit(QStringLiteral("Changed the list's filter of %1 windows: %2"), filtri());
    }

    // The window arranged once more and left open, the program ended as it ends (its windows destroyed,
    // each writing what it keeps) and started again over the settings file as a new process reads it
    // (a copy under a name this process never read, so no cache answers): the window opened again from
    // the menu shows what the user left.
    void pecRestarta(const Vieta& v) {
        std::optional<apsek::Izkartojums> bija;
        QString kluda = atvert(v, [&](QWidget* w) { bija = parkartot(w); });
        if (!kluda.isEmpty() || !bija) {
            atrasti.add(v.id, QStringLiteral("restart"),
                        QStringLiteral("it did not open to be arranged: ") + kluda);
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AizvertLogus(forma.release());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString jauns = tmp.file(QStringLiteral("reg-%1.ini").arg(++restarti));
        if (!QFile::copy(reg::file(), jauns)) {
            atrasti.add(v.id, QStringLiteral("restart"),
                        QStringLiteral("no settings were written at the end"));
            return;
        }
        reg::setFile(jauns);
        Galvenais(false);
        std::optional<apsek::Izkartojums> ir;
        QString filtrs, atlase, dialogs;
        kluda = atvert(v, [&](QWidget* w) {
            ir = izkartojums(w, bija->kolonna, bija->paslepta);
            atlase = sarakstaAtlase(w);
            if (mainitsFiltrs) filtrs = filtraStavoklis(w, mainitsFiltrs->first);
            if (mainitsFiltrs && !filtraDialogs.isEmpty())
                dialogs = filtraDialogaLauki(w, mainitsFiltrs->first);
        });
        if (!kluda.isEmpty() || !ir) {
            atrasti.add(v.id, QStringLiteral("restart"),
                        QStringLiteral("it did not open after the restart: ") + kluda);
            return;
        }
        QStringList citadi = apsek::izkartojumaAtskiribas(*bija, *ir);
        // a filter shown otherwise than left: a fault where the window keeps it, that is, where what
        // the program writes at its end now differs from what it wrote with the filter left so
        if (mainitsFiltrs && filtrs != mainitsFiltrs->second) {
            bool tur = turetsFiltrs.has_value();
            if (!tur) {
                const std::map<QString, QString> pirms = iestatijumi();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                AizvertLogus(forma.release());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                tur = iestatijumi() != pirms;
            }
            if (tur)
                citadi << QStringLiteral("the list's filter %1, left \"%2\", shows \"%3\"")
                              .arg(mainitsFiltrs->first, mainitsFiltrs->second, filtrs);
        } else if (turetsFiltrs && atlase != filtraAtlase) {
            citadi << QStringLiteral(
                          "the list's filter %1 shows \"%2\" but the list reads \"%3\", not \"%4\" as "
                          "it did")
                          .arg(mainitsFiltrs->first, filtrs, atlase, filtraAtlase);
        }
        if (mainitsFiltrs && !filtraDialogs.isEmpty() && dialogs != filtraDialogs)
            citadi << QStringLiteral("the filter dialog of %1 shows: %2")
                          .arg(mainitsFiltrs->first,
                               laukuAtskiribas(filtraDialogs, dialogs).join(QStringLiteral("; ")));
        if (mainitsFiltrs) filtri() << QStringLiteral("%1 (%2)").arg(v.id, mainitsFiltrs->first);
        if (!citadi.isEmpty())
            atrasti.add(v.id, QStringLiteral("restart"),
                        QStringLiteral("after the restart: ") + citadi.join(QStringLiteral("; ")));
    }
    int restarti = 0;
};

TEST_P(AdminaApsekosana, OpensFitsAndShowsItsRows) {
    const Vieta& v = GetParam();
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    Galvenais(false);
    pasreizejais = v.id;
    dialogi.dialogs = [&](QWidget* d) { izmers(dialogaId(v.id, d), d); };
    // what the user left in the window opened from the menu, to be found again when it reopens
    std::optional<apsek::Izkartojums> atstats;
    const QString kluda = atvert(v, [&](QWidget* w) {
        izmers(v.id, w);
        dati(v.id, w);
        atstats = parkartot(w);
        QPointer<QWidget> p(w);
        w->close();
        QApplication::processEvents();
        if (p && p->isVisible()) {
            atrasti.add(v.id, QStringLiteral("keep"), QStringLiteral("it did not close on close()"));
            atstats.reset();
            p->hide();
        }
    });
    QSet<QString> noteikumi = {"open", "fit", "clip", "data", "part", "block"};
    if (kluda.isEmpty()) {
        noteikumi << QStringLiteral("keep") << QStringLiteral("restart");
        if (atstats) atkalAtverts(v, *atstats);
        pecRestarta(v);
    }
    if (!kluda.isEmpty()) {
        atrasti.add(v.id, QStringLiteral("open"), kluda);
        apsek::nevarejaAtvert(v.id, QStringLiteral("ADMIN"), kluda);
        noteikumi = {"open", "block"};
    }
    // the dialogs of a window are held to their listed breaches by the view-only walk, which opens them all
    apsek::salidzinat(v.id, noteikumi, {}, atrasti);
}

// As a user who may only look: the window opens, every command it offers is pressed, and so is every
// command of each dialog those open (questions answered no, dialogs and saving file dialogs cancelled,
// each dialog checked as a window; an import asking for a file to read gets a valid one of its kind and
// has its commands pressed on it), and no table of the database changed.
class SkatitajaApsekosana : public Apsekosana, public ::testing::WithParamInterface<Vieta> {};

TEST_P(SkatitajaApsekosana, PressingEveryCommandWritesNothing) {
    const Vieta& v = GetParam();
    skatitajs = true;
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    // an import asking for a file reads one of its kind, so that what it then offers has data to write
    faili = std::make_unique<apsek::ImportaFaili>(tmp.path());
    Galvenais(true);
    // a row that no right reaches is not on a view-only user's menu at all: only ADMIN opens it
    if (!v.izvelne.isEmpty())
        if (QAction* a = forma->Item(v.izvelne); a && !a->isVisible())
            GTEST_SKIP() << "no right reaches the row: only ADMIN opens it";
    pasreizejais = v.id;
    const testlib::TabuluNospiedums bija = bezSkatijumiem(testlib::nospiedums(c(), kesas()));
    QStringList spiestas;
    int logaDzilums = 0; // how deep in modal runs the window itself is (0: not modal)
    // a dialog with lists closed by its own commands before its lists were walked: its command is
    // pressed once more, and the dialogs it then opens have only their lists walked
    bool atkartot = false, tikaiSaraksti = false;
    const auto velreiz = [&] {
        tikaiSaraksti = std::exchange(atkartot, false);
        return tikaiSaraksti;
    };
    // closed as the clerk closes it, a question to save answered yes
    const auto aizvert = [&](QWidget* d) {
        QPointer<QWidget> p(d);
        atbildes.piekrist = true;
        if (p && p->isVisible()) p->close();
        QApplication::processEvents();
        atbildes.piekrist = false;
    };
    dialogi.dialogs = [&](QWidget* d) {
        const QString id = dialogaId(v.id, d);
        const bool savs = dialogi.depth == logaDzilums + 1;
        if (savs && tikaiSaraksti) {
            for (const QString& k : skatitVisu(id, d, Skatit::Saraksti))
                spiestas << d->objectName() + QStringLiteral(": ") + k;
            aizvert(d);
            return;
        }
        izmers(id, d);
        tiesibuKomandas(id, d, QStringLiteral("as the dialog opened"));
        const bool arSarakstiem = savs && !saraksti(d).isEmpty();
        // the window's own dialogs have their commands pressed too, and theirs in turn
        if (dialogi.depth > logaDzilums && dialogi.depth <= logaDzilums + 2)
            for (const QString& k : spiestVisu(id, d, {}, true))
                spiestas << d->objectName() + QStringLiteral(": ") + k;
        // the window's own dialogs (a record's card, a picker) have their fields typed into, their
        // boxes ticked and the first row of each list double-clicked (in a picker the clerk's choice,
        // and what that opens answered as the rest), then are closed, a question to save answered yes:
        // still nothing is written
        if (!savs) return;
        if (!d->isVisible()) {
            atkartot = atkartot || arSarakstiem;
            return;
        }
        for (const QString& k : skatitVisu(id, d, Skatit::Dialogs))
            spiestas << d->objectName() + QStringLiteral(": ") + k;
        aizvert(d);
    };
    const QString kluda = atvert(v, [&](QWidget* w) {
        logaDzilums = dialogi.depth;
        tiesibuKomandas(v.id, w, QStringLiteral("as the window opened"));
        tiesibuKomandasLapas(v.id, w);
        spiestas << spiestVisu(v.id, w, velreiz);
        spiestas << skatitVisu(v.id, w);
        // whatever the window refreshed meanwhile, its commands keep to the rights
        tiesibuKomandas(v.id, w, QStringLiteral("after its commands and lists were worked"));
        // closed after the typing and ticking: a question whether to save what was changed is
        // answered yes, and still nothing may be written
        aizvert(w);
    });
    atbildes.piekrist = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != forma.get() && w->isVisible()) w->close();
    QApplication::processEvents();
    atbildes.piekrist = false;
    QSet<QString> dialogu = {"fit", "clip"};
    if (!kluda.isEmpty()) {
        atrasti.add(v.id, QStringLiteral("vopen"), kluda);
        apsek::nevarejaAtvert(v.id, QStringLiteral("view-only"), kluda);
        dialogu.clear();
    }
    const QStringList d = testlib::atskiribas(bija, bezSkatijumiem(testlib::nospiedums(c(), kesas())));
    if (!d.isEmpty())
        atrasti.add(v.id, QStringLiteral("write"),
                    d.join(QStringLiteral("; ")) + QStringLiteral(" (pressed: ") +
                        spiestas.join(QStringLiteral(", ")) + QLatin1Char(')'));
    apsek::salidzinat(v.id, {"vopen", "write", "vblock"}, dialogu, atrasti);
}

INSTANTIATE_TEST_SUITE_P(Izvelne, AdminaApsekosana, ::testing::ValuesIn(apsek::izvelnesRindas()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Logi, AdminaApsekosana, ::testing::ValuesIn(apsek::registraLogi()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Izvelne, SkatitajaApsekosana, ::testing::ValuesIn(apsek::izvelnesRindas()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Logi, SkatitajaApsekosana, ::testing::ValuesIn(apsek::registraLogi()),
                         apsek::nosaukums);

// A menu row that opens a window joins the sweep by itself; the rows that open none say why they are
// not walked.
TEST_F(Apsekosana, EveryEnabledMenuRowIsSweptOrSaysWhyNot) {
    TMainForm& f = Galvenais(false);
    QSet<QString> walked;
    for (const Vieta& v : apsek::izvelnesRindas())
        walked.insert(v.izvelne);
    std::function<void(const QList<QAction*>&)> rindas = [&](const QList<QAction*>& l) {
        for (QAction* a : l) {
            if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
            if (a->menu()) {
                rindas(a->menu()->actions());
                continue;
            }
            const QString n = a->objectName();
            // the user's own copies of rows in "Manas izvēlnes" are rows walked already
            if (walked.contains(n) || apsek::neLogi().count(n) || n.isEmpty()) continue;
            ADD_FAILURE() << n.toStdString() << " (" << a->text().toStdString()
                          << ") is neither swept nor listed as opening no window";
        }
    };
    rindas(f.MainMenu1->actions());
}

// On a database without the demonstration firm: a list that opens empty offers no command that needs
// a row of it.
class TuksasApsekosana : public Apsekosana, public ::testing::WithParamInterface<Vieta> {
protected:
    TuksasApsekosana() { tuksa = true; }
};

TEST_P(TuksasApsekosana, OnAnEmptyListTheCommandsNeedingARowAreGrey) {
    const Vieta& v = GetParam();
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    Galvenais(false);
    pasreizejais = v.id;
    const QString kluda = atvert(v, [&](QWidget* w) { peleki(v.id, w); });
    // a window that does not open is the ADMIN walk's finding
    apsek::salidzinat(v.id, kluda.isEmpty() ? QSet<QString>{"grey"} : QSet<QString>{}, {}, atrasti);
}

// A record opened for editing and saved untouched changes nothing: the list's first row made current,
// "Labot" pressed, "Saglabāt" pressed in the card it opens (or in the window itself), every table the same.
class SaglabasanasApsekosana : public Apsekosana, public ::testing::WithParamInterface<Vieta> {
protected:
    // the windows where a record was saved untouched, so the program's end says how far the rule
    // reached over the menu's and the registry's windows together
    static QStringList& saglabatie() {
        static QStringList l;
        return l;
    }
    // the windows whose save stays grey until something is changed
    static QStringList& pelekasSaglabasanas() {
        static QStringList l;
        return l;
    }
    // the windows whose "Saglabāt" writes a file the clerk names
    static QStringList& failuSaglabasanas() {
        static QStringList l;
        return l;
    }
    friend struct SaglabasanasBeigas;
    // With a row of list `g` current: a command grey on the empty list (walked before) and grey now is
    // greyed for good; a command on the row the clerk stands on works on it without a mark (questions
    // answered no): "Dzēst", "Drukāt" and every command that declared it acts on a row.
    void komandasUzRindas(const QString& id, QWidget* w, ui::Grid* g) {
        klerks.on(w).clickRow(0, g->objectName());
        if (const auto t = pelekasTuksa().find(id); t != pelekasTuksa().end()) {
            QStringList abos;
            for (const QString& k : pelekasVienmer(w))
                if (t->second.contains(k)) abos << k;
            if (!abos.isEmpty())
                atrasti.add(id, QStringLiteral("always"),
                            QStringLiteral("grey on the empty list and with a row of %1 current: %2")
                                .arg(g->objectName(), abos.join(QStringLiteral(", "))));
        }
        const QPointer<QWidget> logs(w);
        QStringList uzRindas = {QStringLiteral("Dzēst"), QStringLiteral("Drukāt")};
        for (const auto& [k, t] : rindasKomandas(w))
            if (!uzRindas.contains(t) && !t.startsWith(QStringLiteral("Labot")) && !ui::opensRecord(k))
                uzRindas << t;
        for (const QString& k : uzRindas) {
            if (!logs || !logs->isVisible()) return;
            klerks.on(w).clickRow(0, g->objectName());
            QObject* kom = komanda(w, k);
            if (!kom)
                for (const auto& [d, t] : rindasKomandas(w))
                    if (t == k && !kom) kom = d;
            if (!kom) continue;
            const qsizetype no = atbildes.shown.size();
            const QSet<QWidget*> bija = redzamie();
            try {
                nospiest(kom);
            } catch (const std::exception& e) {
                atbildes.shown << QString::fromUtf8(e.what());
            }
            for (QWidget* n : redzamie())
                if (!bija.contains(n) && n != forma.get()) n->hide();
            for (const QString& z : atbildes.shown.mid(no))
                if (nekasNavIzvelets(z))
                    atrasti.add(id, QStringLiteral("mark"),
                                QStringLiteral("\"%1\" with a row of %2 current: \"%3\"")
                                    .arg(k, g->objectName(), z.left(120)));
        }
    }
};

struct SaglabasanasBeigas : ::testing::Environment {
    void TearDown() override {
        pastastit(QStringLiteral("Saved untouched in %1 windows with a save command: %2"),
                  SaglabasanasApsekosana::saglabatie());
        pastastit(QStringLiteral("Their \"Saglabāt\" asks for a file in %1 windows: %2"),
                  SaglabasanasApsekosana::failuSaglabasanas());
        pastastit(QStringLiteral("Their save is grey until something is changed in %1 windows: %2"),
                  SaglabasanasApsekosana::pelekasSaglabasanas());
    }
};
[[maybe_unused]] ::testing::Environment* const saglabasanasBeigas =
    ::testing::AddGlobalTestEnvironment(new SaglabasanasBeigas);

TEST_P(SaglabasanasApsekosana, SavingAnUntouchedRecordChangesNothing) {
    const Vieta& v = GetParam();
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    Galvenais(false);
    pasreizejais = v.id;
    QStringList saglabats;        // where "Saglabāt" was pressed for the record being saved
    QStringList piedavatas;       // the save commands the window and its records offer
    int saglabatasRindas = 0;     // the records saved untouched
    bool ierakstsAtverts = false; // a record of its list was opened
    // the command that saves window `w` untouched, when it can be pressed now
    const auto saglabasana = [](QWidget* w) -> QObject* {
        QObject* s = komanda(w, QStringLiteral("Saglabāt"));
        return s ? s : komanda(w, QStringLiteral("Saglabāt %"));
    };
    // a card's own dialogs with a "Saglabāt" (a sub-card) are saved untouched too
    dialogi.dialogs = [&](QWidget* d) {
        if (QObject* s = saglabasana(d)) {
            saglabats << dialogaId(v.id, d);
            nospiest(s);
        }
    };
    // `darbs` opens and saves a record untouched (`kur` names it): no table may differ afterwards, and
    // the save may not be refused; false when it reached no record
    const auto neskarts = [&](const QString& kur, const std::function<bool(qsizetype&)>& darbs) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c(), kesas());
        saglabats.clear();
        qsizetype saglabaNo = -1;
        // the clerk confirms what the save asks
        atbildes.piekrist = true;
        const bool atverts = darbs(saglabaNo);
        atbildes.piekrist = false;
        if (!atverts) return false;
        if (kur != QLatin1String("the window")) ierakstsAtverts = true;
        if (!saglabats.isEmpty()) ++saglabatasRindas;
        const QStringList d = testlib::atskiribas(bija, testlib::nospiedums(c(), kesas()));
        if (!d.isEmpty())
            atrasti.add(v.id, QStringLiteral("save"),
                        kur + QStringLiteral(": ") + d.join(QStringLiteral("; ")) +
                            QStringLiteral(" (saved in: ") + saglabats.join(QStringLiteral(", ")) +
                            QLatin1Char(')'));
        // a record saved as it was read is one the program itself wrote: its save must take it back
        if (saglabaNo >= 0 && atbildes.pazinojumi.size() > saglabaNo)
            atrasti.add(v.id, QStringLiteral("refuse"),
                        QStringLiteral("%1 saved untouched in %2 was refused: \"%3\"")
                            .arg(kur, saglabats.join(QStringLiteral(", ")),
                                 atbildes.pazinojumi.mid(saglabaNo).join(QStringLiteral(" / ")).left(200)));
        return true;
    };
    // presses the save of `ieraksts` as it stands; a save that asks where to write a file is no save
    // of a record (the report builder's definition) and is not counted
    bool failam = false;
    bool pelekaSaglabasana = false;
    const auto saglabat = [&](QWidget* ieraksts, const QString& id, qsizetype& saglabaNo) {
        piedavatas << saglabasanasKomandas(ieraksts);
        if (QObject* s = saglabasana(ieraksts)) {
            const std::size_t faili = klerks.filesAsked().size();
            const qsizetype no = atbildes.pazinojumi.size();
            try {
                nospiest(s);
            } catch (const std::exception& e) {
                atbildes.pazinojumi << QString::fromUtf8(e.what());
            }
            if (klerks.filesAsked().size() > faili) {
                failam = true;
                return;
            }
            saglabats << id;
            saglabaNo = no;
        }
    };
    const QString kluda = atvert(v, [&](QWidget* w) {
        const QPointer<QWidget> logs(w);
        piedavatas << saglabasanasKomandas(w);
        // a window that offers "Labot" has records to save, so a save it never offers is no design
        bool labot = komanda(w, QStringLiteral("Labot")) != nullptr;
        for (const auto& [k, t] : rindasKomandas(w))
            labot = labot || t.startsWith(QStringLiteral("Labot"));
        if (QAbstractItemView* skats = ierakstuSaraksts(w)) {
            if (ui::Grid* g = saraksts(w); g && g == skats) komandasUzRindas(v.id, w, g);
            // the first few rows, each opened as the clerk opens a record and saved untouched; a row is
            // found again by its place for each, as a save reads the list anew
            const QPointer<QAbstractItemView> lists(skats);
            for (int r = 0; r < kSaglabajamasRindas; ++r) {
                if (!logs || !logs->isVisible() || !lists) return;
                const QList<QPersistentModelIndex> rindas = pirmasRindas(lists, r + 1);
                if (rindas.size() <= r) break;
                const QPersistentModelIndex rinda = rindas[r];
                klikskis(lists, rinda);
                neskarts(QStringLiteral("row %1").arg(r), [&](qsizetype& saglabaNo) {
                    return atvertIerakstu(w, lists, rinda, [&](QWidget* ieraksts) {
                        saglabat(ieraksts, ieraksts == w ? v.id : dialogaId(v.id, ieraksts), saglabaNo);
                    });
                });
            }
        }
        // a window that is its own record (the settings, a form of one firm's values): saved as it opened
        if (saglabatasRindas > 0 || apsek::jaunsIeraksts().count(v.id) || !logs || !logs->isVisible()) return;
        // its save on a tab page not shown: the clerk turns to the page first
        for (QTabWidget* t : w->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count() && !saglabasana(w); ++i)
                if (t->window() == w && t->isVisible() && t->isTabEnabled(i) &&
                    std::ranges::any_of(t->widget(i)->findChildren<QAbstractButton*>(),
                                        [](const QAbstractButton* b) { return saglaba(b->text()); })) {
                    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                    QApplication::processEvents();
                }
        if (saglabasana(w))
            neskarts(QStringLiteral("the window"), [&](qsizetype& saglabaNo) {
                saglabat(w, v.id, saglabaNo);
                return true;
            });
        // a save grey on the window as it opened, with no record to open: it acts once something is changed
        else if (!ierakstsAtverts && !labot &&
                 !saglabasanasKomandas(w).filter(QStringLiteral("(grey)"), Qt::CaseSensitive).isEmpty())
            pelekaSaglabasana = true;
    });
    if (saglabatasRindas > 0)
        saglabatie() << QStringLiteral("%1 (%2 saved)").arg(v.id).arg(saglabatasRindas);
    else if (failam)
        failuSaglabasanas() << v.id;
    else if (pelekaSaglabasana)
        pelekasSaglabasanas() << v.id;
    else if (!piedavatas.isEmpty() && !apsek::jaunsIeraksts().count(v.id)) {
        piedavatas.sort();
        piedavatas.removeDuplicates();
        atrasti.add(
            v.id, QStringLiteral("unsaved"),
            QStringLiteral("offers %1, and no record of it was saved untouched%2")
                .arg(piedavatas.join(QStringLiteral(", ")),
                     ierakstsAtverts ? QString() : QStringLiteral(" (no record of its list opened)")));
    }
    apsek::salidzinat(v.id,
                      kluda.isEmpty() ? QSet<QString>{"save", "refuse", "always", "mark", "unsaved"}
                                      : QSet<QString>{},
                      {}, atrasti);
}

// Bad input into a record opened for editing (the list's first row made current, "Labot" pressed; the
// card that opens, else the window itself) and Enter in its fields: see nederigaIevade and
// enterUzPrieksu. The rule picks the windows: those whose list offers "Labot", as the save walk's.
class IevadesApsekosana : public Apsekosana, public ::testing::WithParamInterface<Vieta> {
protected:
    // the records whose fields were walked, so the end of the walk says how far the rule reached
    static QStringList& parbauditie() {
        static QStringList l;
        return l;
    }
    static void TearDownTestSuite() {
        pastastit(QStringLiteral("Typed bad input into %1 records: %2"), parbauditie());
        pastastit(QStringLiteral("Chose with %1 pickers over typed fields: %2"), izveletie());
    }
};

TEST_P(IevadesApsekosana, BadInputIsRefusedAndEnterMovesOn) {
    const Vieta& v = GetParam();
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    Galvenais(false);
    pasreizejais = v.id;
    bool darits = false;
    const auto parbaudit = [&](const QString& id, QWidget* forma) {
        darits = true;
        parbauditie() << QStringLiteral("%1 (%2 fields)").arg(id).arg(lauki(forma).size());
        QPointer<QWidget> f(forma);
        izveleNepatrauc(id, forma);
        if (f && f->isVisible()) enterUzPrieksu(id, forma);
        if (f && f->isVisible()) datumiUnRitenis(id, forma);
        for (const char* skaitlis : {"abc", "1e99"})
            if (f && f->isVisible()) nederigaIevade(id, forma, QString::fromLatin1(skaitlis));
    };
    const QString kluda = atvert(v, [&](QWidget* w) {
        QPointer<QWidget> logs(w);
        // a window with no record to edit: its own fields (filters, periods, searches), without a save
        const auto savi = qScopeGuard([&] {
            if (darits || !logs || !logs->isVisible()) return;
            parbauditie() << QStringLiteral("%1 (%2 fields, no save)").arg(v.id).arg(lauki(logs).size());
            enterUzPrieksu(v.id, logs);
            if (logs && logs->isVisible()) datumiUnRitenis(v.id, logs);
            if (logs && logs->isVisible()) nederigaIevade(v.id, logs, QStringLiteral("abc"), false);
        });
        rakstitajaIeraksts(v.id, w, parbaudit);
    });
    const QSet<QString> noteikumi = {"enter", "input", "name", "engine", "length", "half", "pick"};
    apsek::salidzinat(v.id, kluda.isEmpty() ? noteikumi : QSet<QString>{},
                      kluda.isEmpty() ? noteikumi : QSet<QString>{}, atrasti);
}

INSTANTIATE_TEST_SUITE_P(Izvelne, IevadesApsekosana, ::testing::ValuesIn(apsek::izvelnesRindas()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Logi, IevadesApsekosana, ::testing::ValuesIn(apsek::registraLogi()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Izvelne, TuksasApsekosana, ::testing::ValuesIn(apsek::izvelnesRindas()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Logi, TuksasApsekosana, ::testing::ValuesIn(apsek::registraLogi()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Izvelne, SaglabasanasApsekosana, ::testing::ValuesIn(apsek::izvelnesRindas()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Logi, SaglabasanasApsekosana, ::testing::ValuesIn(apsek::registraLogi()),
                         apsek::nosaukums);
