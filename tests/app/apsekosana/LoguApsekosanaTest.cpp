#include "Apsekosana.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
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

// The list of units of measure is built from the goods and stored the first time a window reads it
// (the goods card's unit list), whoever reads it: a cache, not a change the user made.
const QSet<QString> kKesas = {QStringLiteral("N_ISI2.MERVIENIBAS")};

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
        const QString kluda = atvert(v, [&](QWidget* w) { ir = izkartojums(w, bija.kolonna); });
        if (!kluda.isEmpty() || !ir) {
            atrasti.add(v.id, QStringLiteral("keep"), QStringLiteral("it did not open again: ") + kluda);
            return;
        }
        QStringList citadi;
        if (ir->izmers != bija.izmers)
            citadi << QStringLiteral("size %1x%2, left %3x%4")
                          .arg(ir->izmers.width())
                          .arg(ir->izmers.height())
                          .arg(bija.izmers.width())
                          .arg(bija.izmers.height());
        if (ir->vieta != bija.vieta)
            citadi << QStringLiteral("place %1,%2, left %3,%4")
                          .arg(ir->vieta.x())
                          .arg(ir->vieta.y())
                          .arg(bija.vieta.x())
                          .arg(bija.vieta.y());
        if (ir->platums != bija.platums)
            citadi << (ir->platums < 0
                           ? QStringLiteral("column %1 of the list is no longer shown").arg(bija.kolonna)
                           : QStringLiteral("column %1 of the list %2 px wide, left %3")
                                 .arg(bija.kolonna)
                                 .arg(ir->platums)
                                 .arg(bija.platums));
        if (!citadi.isEmpty())
            atrasti.add(v.id, QStringLiteral("keep"),
                        QStringLiteral("reopened: ") + citadi.join(QStringLiteral("; ")));
    }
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
        noteikumi << QStringLiteral("keep");
        if (atstats) atkalAtverts(v, *atstats);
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
    pasreizejais = v.id;
    const testlib::TabuluNospiedums bija = bezSkatijumiem(testlib::nospiedums(c(), kKesas));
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
    const QStringList d = testlib::atskiribas(bija, bezSkatijumiem(testlib::nospiedums(c(), kKesas)));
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
        QObject* labot = komanda(w, QStringLiteral("Labot"));
        if (!labot) return;
        saglabatie() << v.id;
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c(), kKesas);
        // the clerk confirms what the save asks
        atbildes.piekrist = true;
        nospiest(labot);
        if (QObject* s = komanda(w, saglabat)) {
            saglabats << v.id;
            nospiest(s);
        }
        atbildes.piekrist = false;
        const QStringList d = testlib::atskiribas(bija, testlib::nospiedums(c(), kKesas));
        if (!d.isEmpty())
            atrasti.add(v.id, QStringLiteral("save"),
                        d.join(QStringLiteral("; ")) + QStringLiteral(" (saved in: ") +
                            saglabats.join(QStringLiteral(", ")) + QLatin1Char(')'));
    });
    apsek::salidzinat(v.id, kluda.isEmpty() ? QSet<QString>{"save", "always"} : QSet<QString>{}, {}, atrasti);
}

INSTANTIATE_TEST_SUITE_P(Izvelne, TuksasApsekosana, ::testing::ValuesIn(apsek::izvelnesRindas()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Logi, TuksasApsekosana, ::testing::ValuesIn(apsek::registraLogi()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Izvelne, SaglabasanasApsekosana, ::testing::ValuesIn(apsek::izvelnesRindas()),
                         apsek::nosaukums);
INSTANTIATE_TEST_SUITE_P(Logi, SaglabasanasApsekosana, ::testing::ValuesIn(apsek::registraLogi()),
                         apsek::nosaukums);
