/*
 * Checks the second window of waybill data, opened from the waybill register, along with the free
 * functions behind it: posting captions, bank account lists, customs taxes, currency rates and
 * earlier comments. The function tests insert rows and compare results directly. The window tests
 * store a waybill through galva and hand logs a callback, which runs inside the modal dialog once
 * BtInfoClick opens it. Widgets and callback share the register's O_PAVADZ data set, so a change
 * made in a widget is checked in the column at once. Nothing is posted: logs cancels the pending
 * edit at the end.
 */
#include "documents/izrakstisana/operacijas/IzrakstCitasZinas.h"
#include "documents/izrakstisana/logs/IzrakstisanaCitasZinasForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <functional>
#include <stdexcept>

namespace {

// Tests that call galva get rows with fixed keys: 101, 201, 301 and 401 in the lookup tables and
// payment kind 1. Rows they add to those tables need other keys, as agents 202 to 204 have.
class IzrakstCitasZinasTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Settings go to a file in this test's own directory, so that tests do not see values
        // saved by one another.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
    }
    testlib::TempDir dir;

    // a committed waybill of client 401 with the given further columns
    int galva(const QString& kolonnas = {}, const QString& vertibas = {}, const QStringList& papildus = {}) {
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (201, 'Ag')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Kase')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')");
        // kolonnas and vertibas are pasted in right after the last fixed column and value, so both
        // must start with a comma and list the same number of items in the same order.
        const int pav = ievietot(
            QStringLiteral(
                "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, DATUMS, "
                "NR_PAVADZ, NELEGALIZ, KOPSUMMA%1) VALUES (401, 101, 201, 301, 1, '02.05.2024', "
                "'L1', 'F', 0%2)")
                .arg(kolonnas, vertibas));
        // These statements run after the waybill and its lookup rows exist, so they may also
        // update them, such as giving client 401 a special VAT rate.
        for (const QString& sql : papildus)
            izpildit(sql);
        commit();
        return pav;
    }
    // the window's field of that column, of the kind expected
    template <class T> static T& lauks(TIzrakstisanaCitasZinas& w, const char* kol) {
        // A column missing from Lauki and a widget of another type both end as a null pointer
        // here. Throwing stops the test with the column's name instead of going on with a null
        // reference.
        auto* x = qobject_cast<T*>(w.Lauki.value(QString::fromLatin1(kol)));
        if (!x) throw std::runtime_error(std::string("no such field: ") + kol);
        return *x;
    }
    // the window shown over the register's waybill, in edit when asked; `pec` looks at the register
    // and the messages once the window closed
    void logs(int pav, bool labot, const std::function<void(TIzrakstisanaCitasZinas&, db::DataSet&)>& darit,
              const std::function<void(TIzrakstisana&, const ui::ScriptedMessages&)>& pec = {}) {
        ui::ScriptedMessages zinas;
        ui::setMessages(&zinas);
        ui::ScriptedModal modals;
        TIzrakstisana f(nullptr, d);
        f.show();
        f.MakeO_PAVADZSQL(pav, true);
        // Messages shown while the register was opening are dropped, so pec sees those that come
        // from starting the edit and from the window.
        zinas.clear();
        if (labot) f.BtEditClick();
        db::DataSet& ds = f.Dati->O_PAVADZ;
        // The answer is queued before the click because the dialog is modal: BtInfoClick returns
        // when it has closed. The callback stands in for the user and its result closes the window
        // as accepted. The cast is unchecked, so the first dialog asked for must be this window.
        modals.answers.push_back([&](QDialog& d) {
            d.show();
            darit(static_cast<TIzrakstisanaCitasZinas&>(d), ds);
            return int(QDialog::Accepted);
        });
        f.BtInfoClick();
        if (pec) pec(f, zinas);
        // The edit is dropped while the form still exists, after pec has read the unsaved values.
        ds.cancelPending();
        // zinas is a local object, so the global pointer to it must be cleared before it goes out
        // of scope.
        ui::setMessages(nullptr);
    }
};

TEST_F(IzrakstCitasZinasTests, PostingCaptionsAndChoices) {
    // One variant gives a caption for each group that has some account filled in. This one fills
    // three groups and so gives three captions, the 5% one with a VAT account alone.
    izpildit(
        "INSERT INTO O_IZRKONTI (ISN, GNOS, PARD_18_D, PARD_18_K, PARD_18_PVN, PARD_5_PVN, DEPOZITATARA_D, "
        "DEPOZITATARA_K) VALUES (1, 'Var', '2310', '6110', '5721', '5722', '2311', '6111')");
    izpildit("INSERT INTO O_IZRKONTI (ISN, GNOS, PARD_0_D, PARD_0_K) VALUES (2, 'Prece eksports', '2312', "
             "'6112')");
    izpildit("INSERT INTO O_IZRKONTI (ISN, GNOS, DEPOZITATARA_D, DEPOZITATARA_K) VALUES (3, 'Prece tara', "
             "'T1', 'T2')");
    const QString b(16, QLatin1Char(' '));
    QStringList r = KontejumuIzvelnes(c());
    // Sorted so that the comparison does not depend on the order in which the captions are built.
    r.sort();
    EXPECT_EQ(r, (QStringList{"Prece eksports Prece 0% D-2312 K-6112" + b, "Prece tara Tara D-T1 K-T2" + b,
                              "Var Prece 21% D-2310 K-6110 PVN-5721" + b, "Var Prece 5% D- K- PVN-5722" + b,
                              "Var Tara D-2311 K-6111" + b}));
    // Captions are parsed back into accounts. An account left blank after its mark, as in "D- K-",
    // and a mark that is absent, as PVN in the Tara captions, both give an empty string.
    struct {
        const char* teksts;
        bool prece;
        const char *d, *k, *p;
    } const tabula[] = {
        {"Var Prece 21% D-2310 K-6110 PVN-5721                ", true, "2310", "6110", "5721"},
        {"Var Prece 5% D- K- PVN-5722                ", true, "", "", "5722"},
        {"Var Tara D-2311 K-6111                ", false, "2311", "6111", ""},
        // the marker is looked for in the whole caption: a variant named "Prece" writes goods accounts
        {"Prece tara Tara D-T1 K-T2                ", true, "T1", "T2", ""},
    };
    for (const auto& g : tabula) {
        const KontejumaIzvele k = ParsetKontejumu(QString::fromUtf8(g.teksts));
        EXPECT_EQ(k.Prece, g.prece) << g.teksts;
        EXPECT_EQ(k.Debets, QString::fromLatin1(g.d)) << g.teksts;
        EXPECT_EQ(k.Kredits, QString::fromLatin1(g.k)) << g.teksts;
        EXPECT_EQ(k.PVN, QString::fromLatin1(g.p)) << g.teksts;
    }
}

TEST_F(IzrakstCitasZinasTests, BankListCustomsTaxesCurrencyAndComments) {
    izpildit("INSERT INTO N_BANKA (ISN, GNOS) VALUES (21, 'Banka A')");
    izpildit("INSERT INTO N_BANKA (ISN, GNOS) VALUES (22, 'Banka B')");
    // PAPILDKONTI holds entries of bank key, colon and account, each closed by a bar. The client's
    // own bank comes first in the result. The key "x" matches no bank, so LV03 is listed with a
    // blank name, and the closing bar adds no fourth row.
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, ISBANKA, KONTS, PAPILDKONTI) VALUES (401, 'A', 21, 'LV01', "
             "'22:LV02|x:LV03|')");
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PAPILDKONTI) VALUES (402, 'B', 'bez kolas|')");
    EXPECT_EQ(
        BankuKonti(c(), 401),
        (QStringList{
            QStringLiteral("Banka A").leftJustified(30) + " | " + QStringLiteral("LV01").leftJustified(15),
            QStringLiteral("Banka B").leftJustified(30) + " | " + QStringLiteral("LV02").leftJustified(15),
            QString(30, ' ') + " | " + QStringLiteral("LV03").leftJustified(15)}));
    // With no bank of its own and an entry without a colon, the client gets a single row that is
    // blank but keeps the column widths.
    EXPECT_EQ(BankuKonti(c(), 402), QStringList{QString(30, ' ') + " | " + QString(15, ' ')});

    // customs taxes by net weight: 2 × 5 kg sold of 20 × 5 kg imported
    const int p = prece();
    izpildit("UPDATE N_KLPREC SET NETTO=5 WHERE ISN=:P", {{"P", p}});
    const int s =
        ievietot("INSERT INTO O_PAVADZ (NR_PAVADZ, MUITAS_NOD, PVN_NOD, AKCIZ_NOD) VALUES ('D-1', 100, 50, "
                 "20)");
    izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS) VALUES (:S, :P, 20)", {{"S", s}, {"P", p}});
    const int pav = ievietot("INSERT INTO O_PAVOUT (ISKLIENT, NR_PAVADZ) VALUES (401, '1')");
    izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 2, 1)",
             {{"H", pav}, {"P", p}});
    // The sold share is 10 kg of 100 kg, or 0.1, and it is applied to each tax: 100 gives 10, 50
    // gives 5 and 20 gives 2.
    const std::optional<MuitasNodokli> m = AprekinatMuitasNodoklus(c(), pav, QStringLiteral("D-1"));
    ASSERT_TRUE(m.has_value());
    EXPECT_DOUBLE_EQ(m->Muita, 10);
    EXPECT_DOUBLE_EQ(m->PVN, 5);
    EXPECT_DOUBLE_EQ(m->Akcize, 2);
    // An unknown document number gives no result at all, which the caller can tell apart from
    // taxes of zero.
    EXPECT_FALSE(AprekinatMuitasNodoklus(c(), pav, QStringLiteral("NAV")).has_value());

    izpildit("INSERT INTO N_VALUTA (ISN, INOS, DATUMS, KURSS) VALUES (1, 'USD', '02.05.2024', 1.1)");
    EXPECT_TRUE(IrValutasKurss(c(), "USD", QDate(2024, 5, 2)));
    // The rate must be of that very day; the rate of the day before does not count.
    EXPECT_FALSE(IrValutasKurss(c(), "USD", QDate(2024, 5, 3)));

    izpildit("INSERT INTO O_PAVOUT (ISNODALA, KOMENTARSFREE) VALUES (101, 'Sava')");
    izpildit("INSERT INTO O_PAVOUT (ISNODALA, KOMENTARSFREE) VALUES (102, 'Cita')");
    // Departments come as a list with a comma after each key, and an empty list means no filter.
    // The waybill inserted earlier has no free comment, so the unfiltered result has two texts,
    // not three.
    EXPECT_EQ(BrivieKomentari(c(), "101,"), QStringList{"Sava"});
    EXPECT_EQ(BrivieKomentari(c(), "").size(), 2);
}

TEST_F(IzrakstCitasZinasTests, WindowWritesTheHeaderBeingEdited) {
    // The client's special rate of 12 is what the VAT on the packaging amount is worked out from:
    // 10.00 at 12% gives 1.20.
    const int pav =
        galva(", CITAS2_IZM, CITAS2_18", ", 0, 0",
              {"UPDATE N_KLIENT SET SPECPVNLIKME = 12 WHERE ISN = 401",
               "INSERT INTO O_IZRKONTI (ISN, GNOS, PARD_18_D, PARD_18_K, PARD_18_PVN) VALUES (1, 'V', "
               "'2310', '6110', '5721')"});
    logs(
        pav, true,
        [](TIzrakstisanaCitasZinas& w, db::DataSet& ds) {
            ASSERT_EQ(ds.state(), db::DataSet::State::Edit);
            EXPECT_EQ(w.Kontejumi->actions().size(), 1);
            // The choice is passed by its caption, from which the accounts are read back. It fills
            // the VAT posting too, whose debit is the goods debit 2310, as checked after closing.
            w.KontejumsClick(w.Kontejumi->actions().value(0)->text());
            EXPECT_EQ(lauks<QLineEdit>(w, "PRPVN_KRED").text(), "5721");
            auto& tara = lauks<QLineEdit>(w, "CITAS2_IZM");
            tara.setText("10");
            // setText does not emit editingFinished, so the test emits it to set off what leaving
            // the field would.
            emit tara.editingFinished();
            EXPECT_EQ(lauks<QLineEdit>(w, "CITAS2_18").text(), QLocale().toString(1.2, 'f', 2));
            lauks<QCheckBox>(w, "ES_PAVADZIME").setChecked(true);
            auto& val = lauks<QLineEdit>(w, "PAVADZ_VAL");
            val.setText("usd");
            emit val.editingFinished();
            // Leaves the window on its second tab, so that the later check for tab 0 proves a
            // reset.
            w.Lapas->setCurrentIndex(1);
        },
        [](TIzrakstisana& f, const ui::ScriptedMessages& zinas) {
            db::DataSet& ds = f.Dati->O_PAVADZ;
            EXPECT_EQ(ds.field(u"PREC_DEB").asString(), "2310");
            EXPECT_EQ(ds.field(u"PRPVN_DEB").asString(), "2310");
            EXPECT_DOUBLE_EQ(ds.field(u"CITAS2_18").asDouble(), 1.2);
            EXPECT_EQ(ds.field(u"ES_PAVADZIME").asString(), "T");
            EXPECT_EQ(ds.field(u"PAVADZ_VAL").asString(), "USD");
            // no rate of that day: said once as the window closes, which then opens on its first tab
            EXPECT_EQ(zinas.shown, QStringList{"Šajā dienā nav ievadīts valūtas kurss !!!"});
            EXPECT_EQ(f.CitasZinas->Lapas->currentIndex(), 0);
        });
}

TEST_F(IzrakstCitasZinasTests, FreeTextTakesSeveralLines) {
    const int pav = galva(", KOMENTARSFREE", ", 'Pirmā'");
    logs(pav, true, [](TIzrakstisanaCitasZinas& w, db::DataSet& ds) {
        auto* m = &lauks<QPlainTextEdit>(w, "KOMENTARSFREE");
        EXPECT_EQ(m->toPlainText(), "Pirmā");
        EXPECT_FALSE(m->isReadOnly());
        m->setPlainText("Pirmā rinda\nOtrā rinda");
        // The column already holds the text, line break included, without any signal for leaving
        // the field.
        EXPECT_EQ(ds.field(u"KOMENTARSFREE").asString(), "Pirmā rinda\nOtrā rinda");
        // a text picked from the earlier ones replaces the whole memo
        w.cmbFreeKomentSar->addItem("No saraksta");
        w.cmbFreeKomentSar->setCurrentIndex(0);
        // Qt emits activated for a user's choice, not for setCurrentIndex, so the test has to emit
        // it.
        emit w.cmbFreeKomentSar->activated(0);
        EXPECT_EQ(m->toPlainText(), "No saraksta");
        EXPECT_EQ(ds.field(u"KOMENTARSFREE").asString(), "No saraksta");
        // complaints take several lines too
        auto* sudzibas = &lauks<QPlainTextEdit>(w, "SUDZIBAS");
        sudzibas->setPlainText("Bojāta kaste\nTrūkst 2 gab.");
        EXPECT_EQ(ds.field(u"SUDZIBAS").asString(), "Bojāta kaste\nTrūkst 2 gab.");
    });
}

TEST_F(IzrakstCitasZinasTests, SendingDatesAndIdOnlyShown) {
    const int pav = galva(", FTP_STATUSS, FTP_DATUMS, D365_SENT, D365_ID, VIA3L_SENT",
                          ", 1, '03.05.2024 14:05:09', '04.05.2024', 'D-77', NULL");
    // The header is put in edit on purpose, so that the fields are shown to be read-only by their
    // own rule and not by the state of the data set.
    logs(pav, true, [](TIzrakstisanaCitasZinas& w, db::DataSet& ds) {
        const struct {
            const char *kol, *teksts;
        } tabula[] = {{"FTP_DATUMS", "03.05.2024 14:05:09"},
                      {"D365_SENT", "04.05.2024"},
                      {"D365_ID", "D-77"},
                      {"VIA3L_SENT", ""}};
        for (const auto& t : tabula) {
            auto* e = &lauks<QLineEdit>(w, t.kol);
            EXPECT_EQ(e->text(), QString::fromLatin1(t.teksts)) << t.kol;
            // read-only even while the header is edited: typing there changes nothing
            EXPECT_TRUE(e->isReadOnly()) << t.kol;
            // A read-only QLineEdit still accepts setText from code, so this reaches any handler
            // that would write the column.
            e->setText("x");
            emit e->editingFinished();
        }
        EXPECT_EQ(ds.field(u"D365_ID").asString(), "D-77");
        // The null must survive both showing it as empty text and the attempted change.
        EXPECT_TRUE(ds.field(u"VIA3L_SENT").value().isNull());
        EXPECT_EQ(ds.field(u"FTP_STATUSS").asInt(), 1);
    });
}

TEST_F(IzrakstCitasZinasTests, PaymentKindChosenByName) {
    const int pav = galva({}, {}, {"INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (2, 'Banka')"});
    logs(pav, true, [](TIzrakstisanaCitasZinas& w, db::DataSet& ds) {
        auto* b = &lauks<QComboBox>(w, "ISAPMAKSVEIDS");
        EXPECT_EQ(b->currentText(), "Kase");
        EXPECT_TRUE(b->isEnabled());
        ASSERT_EQ(b->count(), 2);
        b->setCurrentIndex(b->findText("Banka"));
        emit b->activated(b->currentIndex());
        // The column takes the key of the chosen kind, not its name or its position in the list.
        EXPECT_EQ(ds.field(u"ISAPMAKSVEIDS").asInt(), 2);
        // a kind no longer listed shows empty and keeps its key until another is chosen
        ds.field(u"ISAPMAKSVEIDS").setValue(9);
        // Reloads the widgets from the data set. Key 9 has no entry in the list, and loading must
        // not write the empty selection back over it.
        w.IeladetLaukus();
        EXPECT_EQ(b->currentIndex(), -1);
        EXPECT_EQ(ds.field(u"ISAPMAKSVEIDS").asInt(), 9);
    });
}

TEST_F(IzrakstCitasZinasTests, SecondAgentBringsItsBonus) {
    // The bonus starts at 1.5 with no second agent set, so the test can see it replaced. Agent 204
    // has neither a bonus nor a BLOKETS value and must still be offered.
    const int pav =
        galva(", AGENTS2_BONUSS", ", 1.5",
              {"INSERT INTO N_AGENTS (ISN, GNOS, BONUSA_PROC, BLOKETS) VALUES (202, 'Zeta', 4.25, 'F')",
               "INSERT INTO N_AGENTS (ISN, GNOS, BONUSA_PROC, BLOKETS) VALUES (203, 'Bloķēts', 9, 'T')",
               "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (204, 'Bez bonusa')"});
    logs(pav, true, [](TIzrakstisanaCitasZinas& w, db::DataSet& ds) {
        auto* b = &lauks<QComboBox>(w, "ISAGENTS2");
        // blocked agents left out, by name
        QStringList v;
        for (int i = 0; i < b->count(); ++i)
            v << b->itemText(i);
        QStringList sakartoti = v;
        sakartoti.sort();
        EXPECT_EQ(v, sakartoti);
        EXPECT_FALSE(v.contains("Bloķēts"));
        EXPECT_TRUE(v.contains("Bez bonusa"));
        EXPECT_EQ(b->currentIndex(), -1);
        b->setCurrentIndex(b->findText("Zeta"));
        emit b->activated(b->currentIndex());
        EXPECT_EQ(ds.field(u"ISAGENTS2").asInt(), 202);
        // Choosing the agent copies its percentage into the header over the earlier 1.5, and the
        // bonus field shows it at once.
        EXPECT_DOUBLE_EQ(ds.field(u"AGENTS2_BONUSS").asDouble(), 4.25);
        EXPECT_EQ(static_cast<QLineEdit*>(w.Lauki.value("AGENTS2_BONUSS"))->text(),
                  QLocale().toString(4.25, 'f', 2));
        b->setCurrentIndex(b->findText("Bez bonusa"));
        emit b->activated(b->currentIndex());
        EXPECT_EQ(ds.field(u"ISAGENTS2").asInt(), 204);
        // An agent without a bonus clears the column to null; the 4.25 of the agent chosen before
        // must not stay.
        EXPECT_TRUE(ds.field(u"AGENTS2_BONUSS").value().isNull());
    });
}

TEST_F(IzrakstCitasZinasTests, OutsideEditingTheNewFieldsOnlyShow) {
    // The agent's own bonus is 7 and the waybill's is 1.5. If a choice were carried out outside an
    // edit, the 7 would show up in the column.
    const int pav = galva(", KOMENTARSFREE, ISAGENTS2, AGENTS2_BONUSS", ", 'Pirmā', 201, 1.5",
                          {"UPDATE N_AGENTS SET BONUSA_PROC = 7 WHERE ISN = 201"});
    logs(pav, false, [](TIzrakstisanaCitasZinas& w, db::DataSet& ds) {
        auto* m = &lauks<QPlainTextEdit>(w, "KOMENTARSFREE");
        EXPECT_EQ(m->toPlainText(), "Pirmā");
        EXPECT_TRUE(m->isReadOnly());
        for (const char* kol : {"ISAPMAKSVEIDS", "ISAGENTS2"}) {
            EXPECT_FALSE(lauks<QComboBox>(w, kol).isEnabled()) << kol;
        }
        auto* ag = static_cast<QComboBox*>(w.Lauki.value("ISAGENTS2"));
        EXPECT_EQ(ag->currentText(), "Ag");
        // a choice made anyway changes nothing
        emit ag->activated(ag->currentIndex());
        // The handler is also called directly, since it must itself refuse to write when the
        // header is not in edit, whatever state the combo box is in.
        w.ISAGENTS2CloseUp();
        EXPECT_DOUBLE_EQ(ds.field(u"AGENTS2_BONUSS").asDouble(), 1.5);
    });
}

} // namespace
