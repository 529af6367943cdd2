#include "Apsekosana.h"
#include "app/Sakums.h"
#include "platform/registry/RegKey.h"
#include <QFile>
#include <QRegularExpression>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <algorithm>
#include <cstdio>

using apsek::Apsekosana;
using apsek::Vieta;

namespace {

QString dialogaId(const QString& logs, QWidget* d) {
    return logs + QLatin1Char('>') +
           (d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className()) : d->objectName());
}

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
    void atkalAtverts(const Vieta& v, const apsek::Izkartojums& bija) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::optional<apsek::Izkartojums> ir;
        const QString kluda = atvert(v, [&](QWidget* w) {
            ir = izkartojums(w, bija.kolonna);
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
    }

    // The window arranged once more and left open, the program ended as it ends (its windows destroyed,
    // each writing what it keeps) and started again over the settings file as a new process reads it
    // (a copy under a name this process never read, so no cache answers): the window opened again from
    // the menu shows what the user left.
    void pecRestarta(const Vieta& v) {
        std::optional<apsek::Izkartojums> bija;
        QString kluda = atvert(v, [&](QWidget* w) { bija = parkartot(w); });
        if (!kluda.isEmpty() || !bija) {
            atrasti.add(v.id, QStringLiteral("restart"), QStringLiteral("it did not open to be arranged: ") + kluda);
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AizvertLogus(forma.release());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString jauns = tmp.file(QStringLiteral("reg-%1.ini").arg(++restarti));
        if (!QFile::copy(reg::file(), jauns)) {
            atrasti.add(v.id, QStringLiteral("restart"), QStringLiteral("no settings were written at the end"));
            return;
        }
        reg::setFile(jauns);
        Galvenais(false);
        std::optional<apsek::Izkartojums> ir;
        kluda = atvert(v, [&](QWidget* w) { ir = izkartojums(w, bija->kolonna); });
        if (!kluda.isEmpty() || !ir) {
            atrasti.add(v.id, QStringLiteral("restart"), QStringLiteral("it did not open after the restart: ") + kluda);
            return;
        }
        if (const QStringList citadi = apsek::izkartojumaAtskiribas(*bija, *ir); !citadi.isEmpty())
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
        if (v.logs) return;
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
    QSet<QString> noteikumi = {"open", "fit", "clip", "data", "block"};
    if (kluda.isEmpty() && !v.logs) {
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
// command of each dialog those open (questions answered no, dialogs and file dialogs cancelled, each
// dialog checked as a window), and no table of the database changed.
class SkatitajaApsekosana : public Apsekosana, public ::testing::WithParamInterface<Vieta> {};

TEST_P(SkatitajaApsekosana, PressingEveryCommandWritesNothing) {
    const Vieta& v = GetParam();
    skatitajs = true;
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    Galvenais(true);
    // a row that no right reaches is not on a view-only user's menu at all: only ADMIN opens it
    if (!v.izvelne.isEmpty())
        if (QAction* a = forma->Item(v.izvelne); a && !a->isVisible())
            GTEST_SKIP() << "no right reaches the row: only ADMIN opens it";
    pasreizejais = v.id;
    const testlib::TabuluNospiedums bija = bezSkatijumiem(testlib::nospiedums(c(), kesas()));
    QStringList spiestas;
    int logaDzilums = 0; // how deep in modal runs the window itself is (0: not modal)
    dialogi.dialogs = [&](QWidget* d) {
        const QString id = dialogaId(v.id, d);
        izmers(id, d);
        // the window's own dialogs have their commands pressed too; theirs are only checked
        if (dialogi.depth == logaDzilums + 1)
            for (const QString& k : spiestVisu(id, d))
                spiestas << d->objectName() + QStringLiteral(": ") + k;
    };
    const QString kluda = atvert(v, [&](QWidget* w) {
        logaDzilums = dialogi.depth;
        spiestas << spiestVisu(v.id, w);
    });
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != forma.get() && w->isVisible()) w->close();
    QApplication::processEvents();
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
    // the windows whose row was saved, so the end of the walk says how far the rule reached
    static QStringList& saglabatie() {
        static QStringList l;
        return l;
    }
    static void TearDownTestSuite() {
        if (!saglabatie().isEmpty())
            std::fprintf(stderr, "Saved a row untouched in %d windows: %s\n", int(saglabatie().size()),
                         saglabatie().join(QStringLiteral(", ")).toUtf8().constData());
        saglabatie().clear();
    }
};

TEST_P(SaglabasanasApsekosana, SavingAnUntouchedRecordChangesNothing) {
    const Vieta& v = GetParam();
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    Galvenais(false);
    pasreizejais = v.id;
    const QString saglabat = QStringLiteral("Saglabāt");
    QStringList saglabats;
    dialogi.dialogs = [&](QWidget* d) {
        if (QObject* s = komanda(d, saglabat)) {
            saglabats << dialogaId(v.id, d);
            nospiest(s);
        }
    };
    const QString kluda = atvert(v, [&](QWidget* w) {
        ui::Grid* g = saraksts(w);
        if (!g || !g->model() || g->model()->rowCount() == 0) return;
        klerks.on(w).clickRow(0, g->objectName());
        // grey on the empty list (walked before) and grey with a row current: greyed for good
        if (const auto t = pelekasTuksa().find(v.id); t != pelekasTuksa().end()) {
            QStringList abos;
            for (const QString& k : pelekasVienmer(w))
                if (t->second.contains(k)) abos << k;
            if (!abos.isEmpty())
                atrasti.add(v.id, QStringLiteral("always"),
                            QStringLiteral("grey on the empty list and with a row of %1 current: %2")
                                .arg(g->objectName(), abos.join(QStringLiteral(", "))));
        }
        // a command on the row the clerk stands on works on it without a mark (questions answered no)
        const QPointer<QWidget> logs(w);
        for (const char* k : {"Dzēst", "Drukāt"}) {
            if (!logs || !logs->isVisible()) return;
            klerks.on(w).clickRow(0, g->objectName());
            QObject* kom = komanda(w, QString::fromUtf8(k));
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
                    atrasti.add(v.id, QStringLiteral("mark"),
                                QStringLiteral("\"%1\" with a row of %2 current: \"%3\"")
                                    .arg(QString::fromUtf8(k), g->objectName(), z.left(120)));
        }
        if (!logs || !logs->isVisible()) return;
        klerks.on(w).clickRow(0, g->objectName());
        QObject* labot = komanda(w, QStringLiteral("Labot"));
        if (!labot) return;
        saglabatie() << v.id;
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c(), kesas());
        // the clerk confirms what the save asks
        atbildes.piekrist = true;
        nospiest(labot);
        if (QObject* s = komanda(w, saglabat)) {
            saglabats << v.id;
            nospiest(s);
        }
        atbildes.piekrist = false;
        const QStringList d = testlib::atskiribas(bija, testlib::nospiedums(c(), kesas()));
        if (!d.isEmpty())
            atrasti.add(v.id, QStringLiteral("save"),
                        d.join(QStringLiteral("; ")) + QStringLiteral(" (saved in: ") +
                            saglabats.join(QStringLiteral(", ")) + QLatin1Char(')'));
    });
    apsek::salidzinat(v.id, kluda.isEmpty() ? QSet<QString>{"save", "always", "mark"} : QSet<QString>{}, {},
                      atrasti);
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
        if (!parbauditie().isEmpty())
            std::fprintf(stderr, "Typed bad input into %d records: %s\n", int(parbauditie().size()),
                         parbauditie().join(QStringLiteral(", ")).toUtf8().constData());
        parbauditie().clear();
    }
};

TEST_P(IevadesApsekosana, BadInputIsRefusedAndEnterMovesOn) {
    const Vieta& v = GetParam();
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    Galvenais(false);
    pasreizejais = v.id;
    int logaDzilums = 0;
    bool darits = false;
    const auto parbaudit = [&](const QString& id, QWidget* forma) {
        darits = true;
        parbauditie() << QStringLiteral("%1 (%2 fields)").arg(id).arg(lauki(forma).size());
        QPointer<QWidget> f(forma);
        enterUzPrieksu(id, forma);
        for (const char* skaitlis : {"abc", "1e99"})
            if (f && f->isVisible()) nederigaIevade(id, forma, QString::fromLatin1(skaitlis));
    };
    dialogi.dialogs = [&](QWidget* d) {
        // the card "Labot" opened; the pickers and questions it opens in turn are only closed
        if (darits || dialogi.depth != logaDzilums + 1) return;
        parbaudit(dialogaId(v.id, d), d);
    };
    const QString kluda = atvert(v, [&](QWidget* w) {
        logaDzilums = dialogi.depth;
        QPointer<QWidget> logs(w);
        // a window with no record to edit: its own fields (filters, periods, searches), without a save
        const auto savi = qScopeGuard([&] {
            if (darits || !logs || !logs->isVisible()) return;
            parbauditie() << QStringLiteral("%1 (%2 fields, no save)").arg(v.id).arg(lauki(logs).size());
            enterUzPrieksu(v.id, logs);
            if (logs && logs->isVisible()) nederigaIevade(v.id, logs, QStringLiteral("abc"), false);
        });
        ui::Grid* g = saraksts(w);
        if (!g || !g->model() || g->model()->rowCount() == 0) return;
        // the first row "Labot" opens a record of (a list's first row may be one the program keeps for
        // itself)
        for (int r = 0; r < qMin(3, g->model()->rowCount()) && !darits; ++r) {
            klerks.on(w).clickRow(r, g->objectName());
            QObject* labot = komanda(w, QStringLiteral("Labot"));
            if (!labot) return;
            const QSet<QWidget*> bija = redzamie();
            atbildes.piekrist = true;
            nospiest(labot);
            atbildes.piekrist = false;
            if (darits) return;
            // a window "Labot" opened beside the list, else the list's own window editing in place
            for (QWidget* n : redzamie())
                if (!bija.contains(n) && n != forma.get()) {
                    parbaudit(dialogaId(v.id, n), n);
                    return;
                }
            if (komanda(w, QStringLiteral("Saglabāt"))) parbaudit(v.id, w);
        }
    });
    const QSet<QString> noteikumi = {"enter", "input", "name", "engine", "length", "half"};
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
