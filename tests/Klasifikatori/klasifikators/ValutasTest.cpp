/*
 * Tests currency rates from three sides: entry, editing and deletion through the window, the
 * reading of a rate out of a service answer, and the import over a range of days. The import runs
 * against a local HTTP server whose routes are set per day, and the rates are then read back by
 * currency and date. The steps within a test build on each other: stored rates, the request count
 * and the shown messages carry over from one block to the next, so a new step shifts later
 * expectations.
 */
#include "Klasifikatori/klasifikators/ValutasForm.h"
#include "platform/core/Error.h"
#include "platform/net/HttpClient.h"
#include "tests/Klasifikatori/klasifikators/KlasifikatoruVide.h"
#include "tests/platform/net/VietejaisHttp.h"
#include <QDateEdit>
#include <QListWidget>

namespace {

class Valutas : public KlasifikatoruVide {
protected:
    void TearDown() override {
        // The rate window is deleted before the base teardown, which removes the list and then the
        // database.
        delete CreateValutas(nullptr, d);
        KlasifikatoruVide::TearDown();
    }
    // Puts each tag on its own line, because KurssNoAtbildes() gets the answer split at line
    // breaks. GBP is fixed at 0.8, so an import stores 1 / 0.8 = 1.25 for it whatever the first
    // currency is.
    static QString atbilde(const QString& kods, const QString& kurss) {
        return QStringLiteral(
                   "<CRates>\n <Currencies>\n  <Currency>\n   <ID>%1</ID>\n   <Rate>%2</Rate>\n  "
                   "</Currency>\n  <Currency>\n   <ID>GBP</ID>\n   <Rate>0.8</Rate>\n  </Currency>\n "
                   "</Currencies>\n</CRates>\n")
            .arg(kods, kurss);
    }
    double kurss(const QString& kods, const QDate& d) {
        return skaitlis("SELECT KURSS FROM N_VALUTA WHERE INOS=:I AND DATUMS=:D", {{"I", kods}, {"D", d}});
    }
};

TEST_F(Valutas, IevadsLabosanaDzesana) {
    TValutas* v = CreateValutas(nullptr, d);
    v->show();
    EXPECT_EQ(v->DatumiSar->count(), 0);
    // new rate on an empty table: today is proposed
    modali.answers.push_back(karte([](QDialog& d) {
        // The cast is unchecked: this answer must be consumed by the rate card and by no other
        // dialog, so answers have to be queued in the order the cards open.
        auto& f = static_cast<Tn_valutaForm&>(d);
        EXPECT_EQ(f.dtDatums->date(), QDate::currentDate());
        // Typed in lower case and with a decimal comma; the row is looked up below as USD with the
        // rate 0.92.
        rakstitLauka(f.Inos, "usd");
        rakstitLauka(f.edKurss, "0,92");
        f.dtDatums->setDate(QDate(2025, 3, 1));
        f.btSave->click();
    }));
    v->JaunsClick();
    const int isn = int(skaitlis("SELECT ISN FROM N_VALUTA WHERE INOS='USD'"));
    ASSERT_GT(isn, 0);
    EXPECT_DOUBLE_EQ(kurss("USD", QDate(2025, 3, 1)), 0.92);
    // The card's answer never sets a coefficient, so this 1 comes from the save itself.
    EXPECT_EQ(skaitlis("SELECT KOEFICENTS FROM N_VALUTA WHERE ISN=:I", {{"I", isn}}), 1);
    // the log row carries the row's own key
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND BAZE='N_VALUTA' AND ISN_BAZE=:I",
                 {{"I", isn}}),
        1);
    EXPECT_EQ(v->DatumiSar->count(), 1);
    EXPECT_EQ(v->ValutaSar->count(), 1);
    // edited: an "L" row with the change
    modali.answers.push_back(karte([](QDialog& d) {
        auto& f = static_cast<Tn_valutaForm&>(d);
        EXPECT_EQ(f.Inos->text(), "USD");
        rakstitLauka(f.edKurss, "0.95");
        f.btSave->click();
    }));
    v->EditClick();
    EXPECT_DOUBLE_EQ(kurss("USD", QDate(2025, 3, 1)), 0.95);
    EXPECT_TRUE(
        db::scalar<QString>(c(), "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS='L' AND BAZE='N_VALUTA'")
            .contains("KURSS"));
    // closing the entry unsaved changes nothing
    modali.answers.push_back(
        karte([](QDialog& d) { rakstitLauka(static_cast<Tn_valutaForm&>(d).edKurss, "5"); }));
    v->EditClick();
    EXPECT_DOUBLE_EQ(kurss("USD", QDate(2025, 3, 1)), 0.95);
    // a second day; deleting its only rate shows the newest remaining day
    izpildit("INSERT INTO N_VALUTA (INOS, KURSS, DATUMS) VALUES ('USD', 1, '02.03.2025')");
    commit();
    // The row was added behind the window's back, so the day list is reloaded, with the new day
    // asked for as the selected one.
    v->AtjaunotDatumus(QDate(2025, 3, 2));
    EXPECT_EQ(v->IzveletaDiena(), QDate(2025, 3, 2));
    // Answers the confirmation that DeleteClick() asks for; without it the deletion would have no
    // scripted reply.
    zinas.answers = {ui::Yes};
    v->DeleteClick();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_VALUTA WHERE DATUMS='02.03.2025'"), 0);
    EXPECT_EQ(v->IzveletaDiena(), QDate(2025, 3, 1));
    // With the table emptied and the days reloaded, deleting has no row to act on and must end in
    // a message.
    izpildit("DELETE FROM N_VALUTA");
    commit();
    v->AtjaunotDatumus();
    v->DeleteClick();
    EXPECT_EQ(zinas.shown.value(zinas.shown.size() - 1), "Nav datu, ko dzēst !!!");
}

TEST_F(Valutas, KurssNoAtbildesRindam) {
    const QStringList r = atbilde("USD", "1.0850").split('\n');
    EXPECT_DOUBLE_EQ(*KurssNoAtbildes(r, "USD"), 1.085);
    EXPECT_DOUBLE_EQ(*KurssNoAtbildes(r, "GBP"), 0.8);
    // A currency absent from the answer gives an empty optional, while a rate that is present but
    // unreadable throws. The import can thus skip the first and stop on the second.
    EXPECT_FALSE(KurssNoAtbildes(r, "JPY").has_value());
    EXPECT_THROW(KurssNoAtbildes(atbilde("USD", "x,y").split('\n'), "USD"), core::Error);
}

TEST_F(Valutas, ImportsNoVietejaServera) {
    testlib::VietejaisHttp s;
    ASSERT_GT(s.port(), 0);
    // The seeded codes decide what is checked: USD has a row on an earlier day, GBP has one on the
    // first imported day that must be overwritten, and jpy is missing from the answers.
    izpildit("INSERT INTO N_VALUTA (INOS, KURSS, DATUMS) VALUES ('USD', 1, '01.01.2025')");
    izpildit("INSERT INTO N_VALUTA (INOS, KURSS, DATUMS) VALUES ('jpy', 1, '01.01.2025')");
    izpildit("INSERT INTO N_VALUTA (INOS, KURSS, DATUMS) VALUES ('GBP', 7, '02.01.2025')");
    commit();
    s.marsruts("/vk/ecb.xml?date=20250102", 200, atbilde("USD", "1.25"));
    s.marsruts("/vk/ecb.xml?date=20250103", 200, atbilde("USD", "0"));
    net::HttpClient h;
    // The address ends in a slash here and has none in the later calls; both must lead to the same
    // request path.
    KursuImportaRezultats r =
        ImporteKursus(c(), d.LietotajaDati(), h, s.adrese() + "/", QDate(2025, 1, 2), QDate(2025, 1, 3));
    EXPECT_EQ(r.dienas, 2);
    // The service's rate is inverted before storing: 1 / 1.25 = 0.8. A published 0 has no
    // reciprocal and is stored as 0.
    EXPECT_DOUBLE_EQ(kurss("USD", QDate(2025, 1, 2)), 0.8); // the reciprocal
    EXPECT_DOUBLE_EQ(kurss("GBP", QDate(2025, 1, 2)), 1.25);
    EXPECT_DOUBLE_EQ(kurss("USD", QDate(2025, 1, 3)), 0);                     // 0 stays 0
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_VALUTA WHERE INOS='JPY'"), 0); // not published
    EXPECT_EQ(s.pieprasijumi(), QStringList({"/vk/ecb.xml?date=20250102", "/vk/ecb.xml?date=20250103"}));
    // a day imported twice is updated, not added
    s.marsruts("/vk/ecb.xml?date=20250102", 200, atbilde("USD", "2"));
    ImporteKursus(c(), d.LietotajaDati(), h, s.adrese(), QDate(2025, 1, 2), QDate(2025, 1, 2));
    EXPECT_DOUBLE_EQ(kurss("USD", QDate(2025, 1, 2)), 0.5);
    // Two rows are USD and GBP, one each; a repeated insert would have made it more.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_VALUTA WHERE DATUMS='02.01.2025'"), 2);
    // stopped before its second day, the import keeps the first and asks no more
    s.marsruts("/vk/ecb.xml?date=20250102", 200, atbilde("USD", "4"));
    s.marsruts("/vk/ecb.xml?date=20250103", 200, atbilde("USD", "4"));
    ui::RecordingProgress stop;
    // The stop comes after one finished day: USD becomes 1 / 4 = 0.25 on the 2nd, while the 3rd
    // keeps its earlier 0. Requests go from 3 to 4.
    stop.cancelAfter = 2;
    r = ImporteKursus(c(), d.LietotajaDati(), h, s.adrese(), QDate(2025, 1, 2), QDate(2025, 1, 3), stop);
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.dienas, 1);
    EXPECT_DOUBLE_EQ(kurss("USD", QDate(2025, 1, 2)), 0.25);
    EXPECT_DOUBLE_EQ(kurss("USD", QDate(2025, 1, 3)), 0);
    EXPECT_EQ(s.pieprasijumi().size(), 4);
    // an error answer names its day; the days before it stay stored
    s.marsruts("/vk/ecb.xml?date=20250104", 500, "kļūda");
    try {
        // The range covers three days. The 3rd is answered, the 4th fails with 500 and the 5th is
        // never requested, so the count rises from 4 to 6.
        ImporteKursus(c(), d.LietotajaDati(), h, s.adrese(), QDate(2025, 1, 3), QDate(2025, 1, 5));
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), "Valūtu kursu imports 04.01.2025: HTTP 500");
    }
    EXPECT_EQ(s.pieprasijumi().size(), 6);
    EXPECT_GE(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE='N_VALUTA' AND TAUSTINS='J' AND ISN_BAZE=0"),
        2);

    // through the window: the address is a setting; a future start sends nothing
    SaglabatKursuServisaAdresi(s.adrese());
    TValutas* v = CreateValutas(nullptr, d);
    v->show();
    v->dtDatNo->setDate(QDate::currentDate().addDays(2));
    v->btImportsClick();
    EXPECT_EQ(s.pieprasijumi().size(), 6);
    EXPECT_EQ(zinas.shown.value(zinas.shown.size() - 1), "Imports pabeigts !!!");
    // a failing day is reported and never followed by the closing message
    zinas.clear();
    // No route is set for today, so the import fails on its first day. The message list was
    // cleared just before, which lets the size of 1 prove that no second message followed.
    v->dtDatNo->setDate(QDate::currentDate());
    v->btImportsClick();
    EXPECT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown.value(0).contains(QDate::currentDate().toString("dd.MM.yyyy")));
    EXPECT_FALSE(zinas.shown.value(0).contains("Imports pabeigts"));
    // without the right to add rates there is no import
    ievietot("INSERT INTO O_USERS (GNOS) VALUES ('JANIS')");
    commit();
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = QString();
    // Showing the window again makes it take up the changed user, which leaves the button
    // disabled. The handler is then called directly, past the button, and must still do nothing:
    // the message count stays 1.
    v->hide();
    v->show();
    EXPECT_FALSE(v->btImports->isEnabled());
    v->btImportsClick();
    EXPECT_EQ(zinas.shown.size(), 1);
    SaglabatKursuServisaAdresi(QString());
}

} // namespace
