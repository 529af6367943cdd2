#include "app/AutomatiskieProcesi.h"
#include "app/MainForm.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Cancelled.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/RadioGroup.h"
#include "service/pasizmaksa/IepCenSadDati.h"
#include "service/pasizmaksa/IepCenSadForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/ReportTexts.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {

const QStringList kIzvelne{QStringLiteral("Serviss"), QStringLiteral("Pašizmaksas piešķiršana")};

class IepCenSadCels : public KlerkaDiena {
protected:
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
    int bezCenas() {
        return skaits(
            QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                           "H.DATUMS >= '01.01.2026' AND H.DATUMS < '01.02.2026' AND "
                           "(L.IEP_CENA = 0 OR L.IEP_CENA IS NULL)"));
    }
    QDateTime nakamais() {
        reg::RegKey r;
        if (!r.openKey(reg::root() + QStringLiteral("\\IepCenSad"), false) ||
            !r.valueExists(QStringLiteral("NextLaiks")))
            return {};
        return r.readDateTime(QStringLiteral("NextLaiks"));
    }
    void metode(int fifo) {
        db::SaveScope s(c());
        db::Query q(c(), QStringLiteral("UPDATE N_ISI SET ISIFIFO = %1").arg(fifo));
        q.exec();
        s.commit();
    }
    // The clerk clicks an item of a mode group (the groups share their captions).
    static void Rezims(ui::RadioGroup* g, int i) {
        QRadioButton* b = g->findChildren<QRadioButton*>().at(i);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
        ASSERT_EQ(g->itemIndex(), i);
    }
    // The sales of the month priced from scratch, after the question.
    void Pieskirt(TIepCenSad* w, testlib::Window& k) {
        Rezims(w->shIzrakstisana, 2);
        klerks.answer(ui::Yes);
        k.press(QStringLiteral("btPieskirs"));
    }
};

} // namespace

// The window opens with the current month and nothing chosen; both methods price the month's sales of
// the demonstration firm, each run logged, its end and the next automatic run stored.
TEST_F(IepCenSadCels, BothMethodsPriceTheMonthsSales) {
    DemoDiena();
    auto* w = Atvert<TIepCenSad>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(w->DatumsNo->date(), QDate(2026, 1, 1));
    EXPECT_EQ(w->DatumsLidz->date(), QDate(2026, 1, 31));
    for (ui::RadioGroup* g :
         {w->shParveitosana, w->shIzrakstisana, w->shAtgriezsana, w->shAtlikumi, w->rdAutoPieskir})
        EXPECT_EQ(g->itemIndex(), 0);
    EXPECT_EQ(w->edAutoLaiks->text(), QStringLiteral("12:00"));
    testlib::Window k = klerks.on(w);

    for (int fifo : {1, 0}) {
        SCOPED_TRACE(fifo);
        metode(fifo);
        {
            db::SaveScope s(c());
            db::Query q(
                c(),
                QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISPRECE IN (SELECT FIRST 20 ISN FROM "
                               "N_KLPREC WHERE PAKALPOJ IS NULL OR PAKALPOJ <> 'T')"));
            q.exec();
            s.commit();
        }
        const int bija = bezCenas();
        const int zurnals =
            skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'IEP.SAD.'"));
        Pieskirt(w, k);
        EXPECT_LT(bezCenas(), bija);
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'IEP.SAD.'")),
                  zurnals + 1);
        EXPECT_EQ(nakamais(), QDateTime(core::today().addDays(1), QTime(12, 0)));
        EXPECT_FALSE(w->StatusBar2->text().isEmpty());
        // the run says how many lines it gave a cost: at least those it priced from nothing
        const QRegularExpressionMatch m =
            QRegularExpression(
                QStringLiteral(
                    "^Pašizmaksa piešķirta (\\d+) rindām, (\\d+) bez cenas \\(paliek iepriekšējā\\)$"))
                .match(w->StatusBar1->text());
        ASSERT_TRUE(m.hasMatch()) << w->StatusBar1->text().toStdString();
        EXPECT_GE(m.captured(1).toInt() - m.captured(2).toInt(), bija - bezCenas());
        EXPECT_GT(bija - bezCenas(), 0);
    }
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
}

// A run stopped half-way (here by another workstation, before the window opens) is named in the window
// until the clerk's run there reaches its end.
TEST_F(IepCenSadCels, AnUnfinishedRunIsNamedInTheWindowUntilARunEnds) {
    DemoDiena();
    metode(1);
    IepCenSadParametri p;
    p.no = QDate(2026, 1, 1);
    p.lidz = QDate(2026, 1, 31);
    p.izrakstisana = 2;
    p.lietotajs = QStringLiteral("ADMIN");
    struct Apturets : ui::RecordingProgress {
        bool cancelled() const override { return true; }
    } apturets;
    // the window stands low on its screen, as the clerk left it, when another workstation's run stops
    auto* w = Atvert<TIepCenSad>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->lbNepabeigts->isVisible());
    const QRect ekrans = w->screen()->availableGeometry();
    w->move(w->x(), ekrans.bottom() - w->frameGeometry().height() + 1);
    {
        auto otra = z->tdb.connect();
        EXPECT_THROW(PieskirtFIFO(*otra, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, apturets),
                     core::Cancelled);
    }
    w->hide();
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(w->lbNepabeigts->isVisible());
    // the period to run again is named
    EXPECT_EQ(w->lbNepabeigts->text(),
              QStringLiteral("Pašizmaksas piešķiršana par periodu 01.01.2026–31.01.2026 netika pabeigta: "
                             "palaidiet to vēlreiz"));
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // the window grew for the note's lines and stays on its screen, its buttons inside it
    EXPECT_TRUE(ekrans.contains(w->frameGeometry()))
        << w->frameGeometry().y() << "+" << w->frameGeometry().height() << " on " << ekrans.height();
    const QRect piezime(w->lbNepabeigts->mapTo(w, QPoint()), w->lbNepabeigts->size());
    EXPECT_GE(piezime.height(), w->lbNepabeigts->heightForWidth(piezime.width()));
    EXPECT_LE(w->BtClose->mapTo(w, QPoint()).y() + w->BtClose->height(), w->height());
    testlib::Window k = klerks.on(w);
    Pieskirt(w, k);
    EXPECT_TRUE(w->StatusBar1->text().startsWith(QStringLiteral("Pašizmaksa piešķirta ")))
        << w->StatusBar1->text().toStdString();
    EXPECT_FALSE(w->lbNepabeigts->isVisible());
}

// While a data reduction is unfinished the run is refused before its question, and no cost moves.
TEST_F(IepCenSadCels, AnUnfinishedReductionRefusesTheRunBeforeItsQuestion) {
    DemoDiena();
    {
        db::SaveScope s(c());
        db::Query(c(),
                  QStringLiteral("UPDATE OR INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS, NEPABEIGTS) VALUES "
                                 "('DATU_ATTIRISANA', 'Datu attīrīšana uz 01.01.2026', 1) MATCHING (VEIDS)"))
            .exec();
        s.commit();
    }
    const int bez = bezCenas();
    auto* w = Atvert<TIepCenSad>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    Rezims(w->shIzrakstisana, 2);
    k.press(QStringLiteral("btPieskirs"));
    EXPECT_EQ(klerks.shown(),
              QStringList{NepabeigtaAttirisanaTeksts(QStringLiteral("Datu attīrīšana uz 01.01.2026"))});
    EXPECT_EQ(bezCenas(), bez);
}

// A sales line whose goods have no priced inflow keeps the cost it had when every line is priced
// again, by either method, and the run's count names it.
TEST_F(IepCenSadCels, ALineWithoutAPriceKeepsItsCostWhenAllArePricedAgain) {
    DemoDiena();
    {
        db::SaveScope s(c());
        for (const QString& sql :
             {QStringLiteral("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, NODOKLIS) VALUES (9100, 3, 'Bez "
                             "ienākuma', 21)"),
              QStringLiteral(
                  "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA) SELECT "
                  "MIN(ISN), 9100, 2, 5, 3 FROM O_PAVOUT WHERE DATUMS >= '05.01.2026' AND DATUMS < "
                  "'01.02.2026'")}) {
            db::Query q(c(), sql);
            q.exec();
        }
        s.commit();
    }
    auto* w = Atvert<TIepCenSad>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    for (int fifo : {1, 0}) {
        SCOPED_TRACE(fifo);
        metode(fifo);
        Pieskirt(w, k);
        EXPECT_DOUBLE_EQ(
            db::scalar<double>(c(), QStringLiteral("SELECT IEP_CENA FROM O_PRCOUT WHERE ISPRECE = 9100")),
            3.0);
        const QRegularExpressionMatch m =
            QRegularExpression(
                QStringLiteral(
                    "^Pašizmaksa piešķirta \\d+ rindām, (\\d+) bez cenas \\(paliek iepriekšējā\\)$"))
                .match(w->StatusBar1->text());
        ASSERT_TRUE(m.hasMatch()) << w->StatusBar1->text().toStdString();
        EXPECT_GE(m.captured(1).toInt(), 1);
    }
}

// The checks before a run, each as the clerk meets it: locked days (unless the user may), the
// average's hundred days, a time that is no time, and the question before pricing every line again.
TEST_F(IepCenSadCels, ChecksStopARunBeforeItStarts) {
    DemoDiena();
    {
        db::SaveScope s(c());
        db::Query q(c(),
                    QStringLiteral("UPDATE OR INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('15.01.2026', 'T') "
                                   "MATCHING (DATUMS)"));
        q.exec();
        s.commit();
    }
    struct Gadijums {
        const char* nos;
        bool drikstBloketa;
        int fifo;
        const char* no;
        const char* lidz;
        const char* laiks;
        const char* zina; // empty: the run goes through
    };
    const Gadijums gadijumi[] = {
        {"locked day", false, 1, "01.01.2026", "31.01.2026", "12:00", "bloķētās dienas"},
        {"locked day, the user may", true, 1, "01.01.2026", "31.01.2026", "12:00", ""},
        {"before the locked day", false, 1, "01.01.2026", "14.01.2026", "12:00", ""},
        {"average, 100 days", true, 0, "01.10.2025", "09.01.2026", "12:00", ""},
        {"average, 101 days", true, 0, "01.10.2025", "10.01.2026", "12:00", "100 dienas"},
        {"FIFO, 101 days", true, 1, "01.10.2025", "10.01.2026", "12:00", ""},
        {"no time of day", true, 1, "01.01.2026", "14.01.2026", "25:00", "nav pareizs"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nos);
        z->dati.LAUTPASIZMBLOKPER = g.drikstBloketa;
        metode(g.fifo);
        auto* w = GetIepCenSad(nullptr, {});
        if (w) delete w;
        w = Atvert<TIepCenSad>(kIzvelne);
        ASSERT_TRUE(w);
        testlib::Window k = klerks.on(w);
        // the date pickers are set as the other period windows' paths set them
        w->DatumsNo->setDate(QDate::fromString(QString::fromLatin1(g.no), QStringLiteral("dd.MM.yyyy")));
        w->DatumsLidz->setDate(QDate::fromString(QString::fromLatin1(g.lidz), QStringLiteral("dd.MM.yyyy")));
        k.type(QStringLiteral("edAutoLaiks"), QString::fromLatin1(g.laiks));
        Rezims(w->shIzrakstisana, 1);
        const int zinas = klerks.shown().size();
        const QDateTime bija = nakamais();
        if (*g.zina) klerks.answer(ui::Ok);
        k.press(QStringLiteral("btPieskirs"));
        if (*g.zina) {
            ASSERT_EQ(klerks.shown().size(), zinas + 1);
            EXPECT_TRUE(klerks.shown().last().contains(QString::fromUtf8(g.zina)))
                << klerks.shown().last().toStdString();
            EXPECT_EQ(nakamais(), bija);
        } else {
            EXPECT_EQ(klerks.shown().size(), zinas) << klerks.shown().join(u'|').toStdString();
            EXPECT_EQ(nakamais(), QDateTime(core::today().addDays(1), QTime(12, 0)));
        }
        k.type(QStringLiteral("edAutoLaiks"), QStringLiteral("12:00"));
        w->close();
    }

    // pricing every line again asks first; No leaves the lines alone
    metode(1);
    auto* w = Atvert<TIepCenSad>(kIzvelne);
    testlib::Window k = klerks.on(w);
    w->DatumsLidz->setDate(QDate(2026, 1, 14));
    Rezims(w->shIzrakstisana, 2);
    const int zurnals =
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'IEP.SAD.'"));
    klerks.answer(ui::No);
    k.press(QStringLiteral("btPieskirs"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().last().contains(QStringLiteral("visiem no jauna")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'IEP.SAD.'")),
              zurnals);
}

// The shell's daily tick runs the window's settings once the next moment has passed, without asking,
// and moves the moment to tomorrow; not due, switched off or with the moment ahead nothing runs.
TEST_F(IepCenSadCels, TheDailyTickRunsWhenDue) {
    DemoDiena();
    TMainForm& m = Galvenais();
    QDateTime tagad(core::today(), QTime(13, 0));
    m.AutoProcesi->Pulkstenis = [&] { return tagad; };
    const auto iestatit = [](int auto_, const QDateTime& nakamais) {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\IepCenSad"), true);
        r.writeInteger(QStringLiteral("AutoPieskir"), auto_);
        r.writeInteger(QStringLiteral("IzrakstisanaChk"), 2);
        r.writeString(QStringLiteral("AutoLaiks"), QStringLiteral("12:30"));
        if (nakamais.isValid())
            r.writeDateTime(QStringLiteral("NextLaiks"), nakamais);
        else
            r.deleteValue(QStringLiteral("NextLaiks"));
    };
    const auto zurnals = [this] {
        return skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'IEP.SAD.'"));
    };
    struct Gadijums {
        const char* nos;
        int auto_;
        QDateTime nakamais;
        bool skrien;
    };
    const Gadijums gadijumi[] = {
        {"switched off", 0, {}, false},
        {"not due", 1, tagad.addSecs(60), false},
        {"no next moment", 1, {}, true},
        {"due", 1, tagad.addSecs(-60), true},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nos);
        if (IepCenSad) delete IepCenSad;
        iestatit(g.auto_, g.nakamais);
        const int bija = zurnals();
        m.AutoProcesi->PasizmaksasLaiksTimer();
        EXPECT_EQ(zurnals(), bija + (g.skrien ? 1 : 0));
        if (g.skrien) {
            ASSERT_TRUE(IepCenSad);
            EXPECT_TRUE(IepCenSad->isVisible());
            EXPECT_EQ(nakamais(), QDateTime(tagad.date().addDays(1), QTime(12, 30)));
        }
    }
    EXPECT_EQ(klerks.shown(), QStringList()); // nothing asked
}

// The report button stores the settings (the next automatic run moves to tomorrow) and previews the
// month's lines still without a purchase price under the window's title and period.
TEST_F(IepCenSadCels, ReportButtonPreviewsTheLinesWithoutPrice) {
    DemoDiena();
    {
        db::SaveScope s(c());
        db::Query q(
            c(), QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISPAVOUT IN (SELECT FIRST 3 ISN FROM "
                                "O_PAVOUT WHERE DATUMS >= '01.01.2026' AND DATUMS < '01.02.2026')"));
        q.exec();
        s.commit();
    }
    auto* w = Atvert<TIepCenSad>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    rep::Document d;
    rep::setPreviewRunner([&](rep::PreviewDialog& dlg) { d = dlg.document(); });
    k.press(QStringLiteral("Bez iepirkuma cenas"));
    rep::setPreviewRunner({});
    EXPECT_TRUE(rep::toText(d).contains(QStringLiteral("ZOVADE BEZ IEPIRKUMA CENAS 01.01.2026-31.01.2026")));
    EXPECT_TRUE(textsOf(d, QStringLiteral("FlagTXT")).contains(QStringLiteral("Izrakstīšanas P/Z")));
    EXPECT_EQ(nakamais(), QDateTime(core::today().addDays(1), QTime(12, 0)));
}
