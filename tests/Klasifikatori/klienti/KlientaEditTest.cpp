/*
 * Checks the client card as a form: how it loads a client, which tabs and buttons the user's
 * rights open, what its checks refuse and how its controls reach the columns of N_KLIENT. Tests
 * show the card with paradit, work its controls by object name and compare the stored row read by
 * kolonna. The key decides the mode: 0 is a new client, a positive key an existing one and a
 * negative key a copy of that client. After a successful save KlientaISN holds the stored client's
 * key.
 */
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "common/data/Accessors.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include "tests/testlib/AizsargataVertiba.h"
#include "tests/testlib/TempDir.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The helpers type and click through named controls, so the card's own handlers run and the
// datasets are not written to directly.
class KlientaKartite : public KlientuVide {
protected:
    // Shows the card for a key as a caller would.
    Tn_klientEdit* paradit(int isn) {
        // The key has to be in place before show, which loads the client; hide makes sure that
        // show is a real change of state even if the card is visible.
        karte = CreateN_klientEdit(nullptr, d);
        karte->KlientaISN = isn;
        karte->hide();
        karte->show();
        return karte;
    }
    // findChild matches name and type together, so a wrong type gives null just like a wrong name.
    template <class T> T* w(const char* vards) {
        T* x = karte->findChild<T*>(QLatin1String(vards));
        EXPECT_NE(x, nullptr) << vards;
        return x;
    }
    void rakstit(const char* vards, const QString& teksts) { ievadit(w<QLineEdit>(vards), teksts); }
    void atzimet(const char* vards, bool jaa = true) { w<QCheckBox>(vards)->setChecked(jaa); }
    void klikskis(const char* vards) { w<QPushButton>(vards)->click(); }
    // A hidden page stays in the tab widget with a valid index, so isTabVisible is what tells
    // whether the user can reach it.
    bool lapaRedzama(const char* vards) {
        return karte->pcKlients->isTabVisible(karte->pcKlients->indexOf(w<QWidget>(vards)));
    }
    // Reads the database and not the card's dataset, so a check passes only on what was stored. k
    // becomes part of the SQL text and must be a column name.
    QString kolonna(int isn, const QString& k) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT %1 FROM N_KLIENT WHERE ISN=:I").arg(k),
                                   {{"I", isn}});
    }

    Tn_klientEdit* karte = nullptr;
};

TEST_F(KlientaKartite, JaunsKlientsArNakamoKoduUnAtslegu) {
    ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS) VALUES ('Vecs', '41', 'T')");
    commit();
    paradit(0);
    EXPECT_EQ(karte->pcKlients->currentIndex(), 0);
    // The special prices tab is hidden for a new client and visible at the end of the test, when
    // the client is saved with PIRCEJS set to T.
    EXPECT_FALSE(lapaRedzama("tsSpecCenas"));
    rakstit("edGNOS", "SIA Jauns");
    klikskis("btNakKods");
    EXPECT_EQ(w<QLineEdit>("edIDKODS")->text(), "42");
    // The field drops the equals sign and what follows it as the text is entered, before any save.
    rakstit("edIDKODS", "42=ABC");
    EXPECT_EQ(w<QLineEdit>("edIDKODS")->text(), "42");
    atzimet("chkPIRCEJS");
    klikskis("btSave");
    EXPECT_EQ(zinas.shown, QStringList());
    ASSERT_GT(karte->KlientaISN, 0);
    // The key was 0 and now belongs to the inserted row; the result is Accepted only after such a
    // save.
    EXPECT_EQ(karte->result(), QDialog::Accepted);
    const int k = karte->KlientaISN;
    EXPECT_EQ(kolonna(k, "GNOS"), "SIA Jauns");
    EXPECT_EQ(kolonna(k, "IDKODS"), "42");
    EXPECT_EQ(kolonna(k, "PIRCEJS"), "T");
    EXPECT_EQ(kolonna(k, "IEVKODS"), "ADMIN");

    // shown again for the same client: its row, the special prices of a buyer visible
    paradit(k);
    EXPECT_EQ(w<QLineEdit>("edGNOS")->text(), "SIA Jauns");
    EXPECT_EQ(w<QLabel>("lbISN")->text(), QString::number(k));
    EXPECT_TRUE(lapaRedzama("tsSpecCenas"));
}

// A client must be a buyer or a supplier. The refused save leaves the key at 0 and the result not
// Accepted, so the same card can be corrected and saved again.
TEST_F(KlientaKartite, ParbaudesZinaPaliekAtverts) {
    paradit(0);
    rakstit("edGNOS", "Bez lomas");
    klikskis("btSave");
    EXPECT_EQ(zinas.shown, QStringList({"Klientam jābūt atzīmētam kā pircējam vai piegādātājam !!!"}));
    EXPECT_EQ(karte->KlientaISN, 0);
    EXPECT_NE(karte->result(), QDialog::Accepted);
    atzimet("chkPIEGADAT");
    klikskis("btPapildusDatiSave"); // every tab's save button is the same save
    EXPECT_GT(karte->KlientaISN, 0);
}

// A window of another kind names the client to show by the preset key, which is used once.
TEST_F(KlientaKartite, AtverNoCitaLoga) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, PIEGADAT) VALUES ('Avots', '7', 'T')");
    commit();
    karte = CreateN_klientEdit(nullptr, d);
    karte->hide();
    // The property is set while the card is hidden, because show reads it. The test leaves
    // KlientaISN alone: show fills it from the property and then clears the property, so a later
    // show does not open this client again.
    karte->setProperty(PickedKeyProperty, k);
    karte->show();
    EXPECT_EQ(karte->KlientaISN, k);
    EXPECT_EQ(w<QLineEdit>("edGNOS")->text(), "Avots");
    EXPECT_EQ(karte->property(PickedKeyProperty).toInt(), 0);
}

TEST_F(KlientaKartite, TiesibasPogamUnLapam) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('K', 'T')");
    commit();
    // The cases run under a name other than ADMIN, so the rights text decides.
    d.LietotajaVards = "JANIS";
    // One case: the rights text, which client to show and the expected state of the controls.
    // papildusDati says whether the tab is visible and papildusDatiIeslegts whether its contents
    // are enabled; the last case has the first without the second.
    struct Gadijums {
        const char* tiesibas;
        int isn; // 0 new, 1 the client
        bool save, ftp, graf, papildusDati, papildusDatiIeslegts, papildus2, strukturv, specCenas;
    };
    const Gadijums gadijumi[] = {
        // client edit and view of every tab
        {"01_TTFF56_TTFF57_TTFF71_TTFF72_TFFF", 1, true, true, true, true, true, true, true, true},
        // only the new right: a new client can be saved from the first tab, an existing one cannot
        {"01_TFTF", 0, true, false, false, false, false, false, false, false},
        {"01_TFTF", 1, false, false, false, false, false, false, false, false},
        // extra data viewable, not editable; "Papildus dati 2" needs the edit right to be seen at all
        {"01_TTFF56_TFFF71_TFFF", 1, true, true, true, true, false, false, false, false},
    };
    for (const Gadijums& g : gadijumi) {
        // The rights are set before paradit, because the card applies them when it is shown.
        d.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        paradit(g.isn ? k : 0);
        // All cases share the checks below, so each message carries the rights text and the mode
        // to tell which case failed.
        const std::string kas = std::string(g.tiesibas) + (g.isn ? " esošs" : " jauns");
        EXPECT_EQ(w<QPushButton>("btSave")->isEnabled(), g.save) << kas;
        EXPECT_EQ(w<QPushButton>("btSaveFTP")->isEnabled(), g.ftp) << kas;
        EXPECT_EQ(w<QPushButton>("btAutoJauns")->isEnabled(), g.ftp) << kas;
        EXPECT_EQ(w<QPushButton>("btGrafJauns")->isEnabled(), g.graf) << kas;
        // Enabled in every case, even where the page's contents are not. Qt disables the children
        // of a disabled widget, so this button must stay outside tsPapildusDatiRullis.
        EXPECT_TRUE(w<QPushButton>("btPapildusDatiSave")->isEnabled()) << kas;
        EXPECT_EQ(lapaRedzama("tsPapildusDati"), g.papildusDati) << kas;
        EXPECT_EQ(w<QWidget>("tsPapildusDatiRullis")->isEnabled(), g.papildusDatiIeslegts) << kas;
        EXPECT_EQ(lapaRedzama("tsPapildus2"), g.papildus2) << kas;
        EXPECT_EQ(lapaRedzama("tsStrukturv"), g.strukturv) << kas;
        EXPECT_EQ(lapaRedzama("tsSpecCenas"), g.specCenas) << kas;
    }
}

// Controls of every kind on the data tabs reach their columns through one save.
TEST_F(KlientaKartite, DatuLapuLaukiSaglabajas) {
    const int banka = ievietot("INSERT INTO N_BANKA (GNOS) VALUES ('Banka A')");
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, ISBANKA, ADRESELIST) VALUES ('K', 'T', 1, "
                           "'Rīga|Ogre|')");
    commit();
    paradit(k);
    rakstit("edADRESE", "Brīvības 1");
    // The spaces are removed on the way to the column while the comma between the numbers stays,
    // which gives 29111222,26333444.
    rakstit("edMOBTELEFONS", "29 111 222, 26 333 444");
    rakstit("edFTP_USERPASW", "slepens");
    EXPECT_EQ(w<QLineEdit>("edFTP_USERPASW")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w<QLineEdit>("edPINKODS")->echoMode(), QLineEdit::Password);
    rakstit("edLIGNR", "L-7");
    rakstit("edATLAIDE", "2.5");
    rakstit("edSAKATLDAT", "01.02.2024");
    atzimet("chkVIP_PERSONA");
    atzimet("chkISIIZRNRPK");
    atzimet("chkPROGR_3");
    auto* banku = w<QComboBox>("cbISBANKA");
    // In Qt setCurrentIndex does not emit activated, the signal of a user's choice, so the test
    // emits it itself.
    banku->setCurrentIndex(banku->findText("Banka A"));
    emit banku->activated(banku->currentIndex());
    auto* valoda = w<QComboBox>("cbVALODA");
    valoda->setCurrentIndex(valoda->findText("RU"));
    emit valoda->activated(valoda->currentIndex());
    auto* atlGrupa = w<ui::RadioGroup>("rgATLGRUPA");
    // Index 2 is stored as 3, counted from 1, unlike FTP_TIPS, where index 3 is stored as 3.
    atlGrupa->setItemIndex(2);
    atlGrupa->clicked(2);
    // the address list: a line added, one corrected, one deleted
    auto* saraksts = w<QListWidget>("lbAdreses");
    // The stored text ends with a bar. Two items and not three show that a bar closes a line and
    // does not start an empty one.
    EXPECT_EQ(saraksts->count(), 2);
    rakstit("edAdrese", "Cēsis");
    klikskis("btPievienotAdresi");
    // Of Rīga, Ogre and Cēsis the middle line becomes Ogre 2 and then the first is removed,
    // leaving "Ogre 2|Cēsis|". Rows are chosen by position, so the order of these steps matters.
    saraksts->setCurrentRow(1);
    rakstit("edAdrese", "Ogre 2");
    klikskis("btLabotAdresi");
    saraksts->setCurrentRow(0);
    klikskis("btDzestAdresi");
    klikskis("btSave");
    EXPECT_EQ(zinas.shown, QStringList());

    struct Sagaidams {
        const char* kolonna;
        QString vertiba;
    };
    const Sagaidams sagaidami[] = {
        {"ADRESE", "Brīvības 1"},
        {"MOBTELEFONS", "29111222,26333444"},
        {"LIGNR", "L-7"},
        {"ATLAIDE", "2.5"},
        {"VIP_PERSONA", "T"},
        {"ISIIZRNRPK", "T"},
        {"PROGR_3", "T"},
        {"ISBANKA", QString::number(banka)},
        {"VALODA", "RU"},
        {"ATLGRUPA", "3"},
        {"ADRESELIST", "Ogre 2|Cēsis|"},
    };
    for (const Sagaidams& s : sagaidami)
        EXPECT_EQ(kolonna(k, s.kolonna), s.vertiba) << s.kolonna;
    // The password is not stored as typed, so it is checked through IrAizsargata and not by
    // comparing texts.
    EXPECT_TRUE(IrAizsargata(kolonna(k, "FTP_USERPASW"), "slepens"));
    // The date is typed day first: 01.02.2024 is 1 February.
    EXPECT_EQ(db::scalar<QDateTime>(c(), "SELECT SAKATLDAT FROM N_KLIENT WHERE ISN=:I", {{"I", k}}).date(),
              QDate(2024, 2, 1));
}

// The FTP password is kept under the installation's key: the card shows it plain, an older row's clear
// one goes under the key at the row's next save, and a workstation without the key file offers no field
// to type over it.
TEST_F(KlientaKartite, FtpParoleGlabajasArInstalacijasAtslegu) {
    testlib::TempDir tmp;
    // The key file path outlives the test, so it points into a temporary directory here and is
    // reset at the end.
    IestatitInstalacijasAtslegasFailu(tmp.file("instalacija.atslega"));
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, FTP_USERPASW) VALUES ('K', 'T', 'veca&1')");
    commit();
    paradit(k);
    EXPECT_EQ(w<QLineEdit>("edFTP_USERPASW")->text(), "veca&1");
    // saved untouched: nothing written
    klikskis("btSave");
    // A save with nothing changed does not write the row, so the old clear text is still there.
    EXPECT_EQ(kolonna(k, "FTP_USERPASW"), "veca&1");
    // saved with another change: the clear password goes under the key
    paradit(k);
    rakstit("edADRESE", "Brīvības 2");
    klikskis("btSave");
    EXPECT_EQ(zinas.shown, QStringList());
    const QString glabata = kolonna(k, "FTP_USERPASW");
    // Only the address was edited, yet the password is now protected: writing the row converts it
    // too.
    EXPECT_TRUE(IrAizsargata(glabata, "veca&1"));
    paradit(k);
    EXPECT_EQ(w<QLineEdit>("edFTP_USERPASW")->text(), "veca&1");
    karte->close();

    // another workstation without the key file: told, the field closed, and its save writes no password
    const QString otra = tmp.file("otra.atslega");
    // A path with no file behind it plays the second workstation. The file must still be absent at
    // the end, which shows that the card did not quietly make a new key.
    IestatitInstalacijasAtslegasFailu(otra);
    zinas.clear();
    paradit(k);
    EXPECT_FALSE(w<QLineEdit>("edFTP_USERPASW")->isEnabled());
    EXPECT_EQ(w<QLineEdit>("edFTP_USERPASW")->text(), "");
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains(otra) && zinas.shown[0].contains("no pirmās darba vietas"))
        << zinas.shown[0].toStdString();
    rakstit("edADRESE", "Brīvības 3");
    klikskis("btSave");
    EXPECT_EQ(kolonna(k, "ADRESE"), "Brīvības 3");
    // The stored text is exactly the one from before: the closed, empty field must not overwrite
    // the password.
    EXPECT_EQ(kolonna(k, "FTP_USERPASW"), glabata);
    EXPECT_FALSE(QFile::exists(otra));
    IestatitInstalacijasAtslegasFailu({});
}

TEST_F(KlientaKartite, AdresuZinasUnNosaukumuNoklusejumi) {
    // A caption comes from N_ISI where the client has none. PROGR_1TXT is unset for this client
    // and takes the shared text, while PROGR_2TXT has its own and keeps it.
    izpildit("UPDATE N_ISI SET ISIPROGR_1TXT='Lojalitāte', ISIUZTURLIGNOTXT='Uzturēšana no'");
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, PROGR_2TXT) VALUES ('K', 'T', 'Savs')");
    commit();
    paradit(k);
    // The address field and the list are both empty, so adding and correcting stop on the missing
    // address and deleting on the missing line.
    klikskis("btPievienotAdresi");
    klikskis("btLabotAdresi");
    klikskis("btDzestAdresi");
    EXPECT_EQ(zinas.shown,
              QStringList({"Nav ievadīta adrese !!!", "Nav ievadīta adrese !!!", "Nav datu, ko dzēst !!!"}));
    karte->pcKlients->setCurrentWidget(w<QWidget>("tsPapildus2"));
    EXPECT_EQ(w<QLineEdit>("edPROGR_1TXT")->text(), "Lojalitāte");
    EXPECT_EQ(w<QLineEdit>("edPROGR_2TXT")->text(), "Savs");
    EXPECT_EQ(w<QLineEdit>("edUZTURLIGNOTXT")->text(), "Uzturēšana no");
    rakstit("edPROGR_2TXT", "Savs 2");
    klikskis("btSavePapild2");
    // Saving works in both directions: the shown default is written into the client's row, and the
    // caption changed on the card goes to N_ISI as the new shared text.
    EXPECT_EQ(kolonna(k, "PROGR_1TXT"), "Lojalitāte");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ISIPROGR_2TXT FROM N_ISI"), "Savs 2");
}

TEST_F(KlientaKartite, FtpFormataNoteikumiUnMaksatajs) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, FTP_TIPS) VALUES ('K', 'T', 1)");
    const int banka = ievietot("INSERT INTO N_BANKA (GNOS) VALUES ('Maksātāja banka')");
    commit();
    paradit(k);
    karte->pcKlients->setCurrentWidget(w<QWidget>("tsFTP"));
    // The format decides which options are open. Format 1 closes this one; format 4 opens it and
    // closes cbFTP_ARTIKULS2, which format 3 opens.
    EXPECT_FALSE(w<QWidget>("chkFTP_BEZIEP_C")->isEnabled());
    auto* formats = w<ui::RadioGroup>("rgFTP_TIPS");
    formats->setItemIndex(4);
    formats->clicked(4); // Telemaa
    EXPECT_TRUE(w<QWidget>("chkFTP_BEZIEP_C")->isEnabled());
    EXPECT_FALSE(w<QWidget>("cbFTP_ARTIKULS2")->isEnabled());
    formats->setItemIndex(3);
    formats->clicked(3); // Edisoft
    EXPECT_TRUE(w<QWidget>("cbFTP_ARTIKULS2")->isEnabled());

    ui::ScriptedModal modals;
    modals.answers.push_back([&](QDialog& dlg) {
        dlg.show();
        auto* e = dlg.findChild<QLineEdit*>("edMAKSATAJS");
        e->setText("Maksātājs SIA");
        // setText clears the modified flag and does not emit textEdited, so both are supplied by
        // hand to make the change look typed.
        e->setModified(true);
        emit e->textEdited(e->text());
        auto* b = dlg.findChild<QComboBox*>("cbMAKSAT_ISBANKA");
        b->setCurrentIndex(b->findText("Maksātāja banka"));
        emit b->activated(b->currentIndex());
        return int(QDialog::Accepted);
    });
    klikskis("btMaksatajs");
    EXPECT_EQ(modals.ran, QStringList({"TMaksatajs"}));
    // The payer's values are stored by the card's own save, together with the format; accepting
    // the dialog comes first, so the save finds them.
    klikskis("btSaveFTP");
    EXPECT_EQ(kolonna(k, "FTP_TIPS"), "3");
    EXPECT_EQ(kolonna(k, "MAKSATAJS"), "Maksātājs SIA");
    EXPECT_EQ(kolonna(k, "MAKSAT_ISBANKA"), QString::number(banka));
}

TEST_F(KlientaKartite, KopijaUnRegNrJautajums) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR, PIRCEJS, HORIZON_ID) VALUES "
                           "('Avots', 'A1', '4000', 'T', 9)");
    commit();
    const double pirms = skaitlis("SELECT COUNT(*) FROM N_KLIENT");
    // The copy takes over the name, code and registration number but leaves HORIZON_ID, 9 in the
    // source, empty.
    paradit(-k);
    EXPECT_EQ(w<QLineEdit>("edGNOS")->text(), "Avots");
    EXPECT_EQ(w<QLineEdit>("edHORIZON_ID")->text(), "");
    // A repeated client code blocks the save outright, while a repeated registration number only
    // asks.
    klikskis("btSave");
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].startsWith("Klienta kods nedrīkst atkārtoties"))
        << zinas.shown[0].toStdString();
    rakstit("edIDKODS", "A2");
    zinas.clear();
    zinas.answers.push_back(ui::No);
    klikskis("btSave");
    EXPECT_EQ(zinas.shown, QStringList({"Atkārtojās reģistrācijas numuri ar klientu Avots\nVai saglabāt ?"}));
    // After a No the row count equals pirms and the key is still -k, so the card remains an
    // unsaved copy that the next click can store.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLIENT"), pirms);
    EXPECT_EQ(karte->KlientaISN, -k);
    zinas.answers.push_back(ui::Yes);
    klikskis("btSave");
    EXPECT_GT(karte->KlientaISN, k);
    EXPECT_EQ(kolonna(karte->KlientaISN, "REGNR"), "4000");
    EXPECT_EQ(kolonna(karte->KlientaISN, "HORIZON_ID"), "");
}

TEST_F(KlientaKartite, GramatosanasSarakstiAutoRekiniUnAtlikums) {
    izpildit("INSERT INTO O_PAVADZKONTI (GNOS, TIPS, PAMATS) VALUES ('A', 'Saņ tips', 'Saņ pamats')");
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, SAKATLDAT, SAKATLSUM) VALUES ('K', 'T', "
                           "'2020-01-01', -1234.5)");
    const int p = prece("A1");
    // Quantity 4 at 2.5 with only March switched on, so the list must calculate Summa_3 as 10.
    izpildit(
        "INSERT INTO O_AUTOREKINI (ISKLIENT, ISPRECE, DAUDZUMS, CENA, MENESIS_3) VALUES (:K, :P, 4, 2.5, 1)",
        {{"K", k}, {"P", p}});
    commit();
    paradit(k);

    // the balance as the firm sees it, reset each time the card is shown
    klikskis("btKlientaAtlikums");
    // SAKATLSUM is -1234.5 and the caption shows 1234.50, with two decimals and padded to ten
    // characters, hence the three spaces.
    EXPECT_EQ(w<QPushButton>("btKlientaAtlikums")->text(), "Summa=   1234.50");

    karte->pcKlients->setCurrentWidget(w<QWidget>("tsAutoRekini"));
    ASSERT_EQ(karte->grdAutoRekini->dataSet()->count(), 1);
    EXPECT_DOUBLE_EQ(karte->grdAutoRekini->dataSet()->value(0, u"Summa_3").toDouble(), 10.0);

    // the posting lists offer the texts of the maps, read again when the tab is shown; the chosen
    // text is stored as it stands
    izpildit("INSERT INTO O_IZRKONTI (TIPS) VALUES ('Izr tips')");
    karte->pcKlients->setCurrentWidget(w<QWidget>("tsPapildus2"));
    for (const auto& [vards, teksts] :
         {std::pair{"cbQUIVOSANTIPS", "Saņ tips"}, std::pair{"cbQUIVOSANPAMATS", "Saņ pamats"},
          std::pair{"cbQUIVOIZRTIPS", "Izr tips"}}) {
        auto* kaste = w<QComboBox>(vards);
        const int i = kaste->findText(QString::fromUtf8(teksts));
        // findText gives -1 for a missing text, and choosing index -1 would clear the box, so the
        // test stops here instead.
        ASSERT_GE(i, 0) << vards;
        kaste->setCurrentIndex(i);
        emit kaste->activated(i);
    }
    klikskis("btSavePapild2");
    EXPECT_EQ(zinas.shown, QStringList());
    EXPECT_EQ(kolonna(k, "QUIVOSANTIPS"), "Saņ tips");
    EXPECT_EQ(kolonna(k, "QUIVOSANPAMATS"), "Saņ pamats");
    EXPECT_EQ(kolonna(k, "QUIVOIZRTIPS"), "Izr tips");

    paradit(k);
    // A new showing brings the button's caption back in place of the sum, while the chosen text
    // comes from the stored row.
    EXPECT_EQ(w<QPushButton>("btKlientaAtlikums")->text(), "Klienta atlikums");
    EXPECT_EQ(w<QComboBox>("cbQUIVOSANTIPS")->currentText(), "Saņ tips");
}

TEST_F(KlientaKartite, LogaIzmersSaglabajas) {
    paradit(0);
    karte->resize(1900, 1000);
    // Deleting the card rules out that the size survives in the widget itself; the next card must
    // get it from where the first one saved it. karte dangles until paradit sets it again.
    delete karte;
    paradit(0);
    EXPECT_EQ(karte->size(), QSize(1900, 1000));
}

} // namespace

namespace {

// The full-box groups come from the goods' checklist, reached by name: here a stand-in that ticks.
TEST_F(KlientaKartite, FullBoxGroupsTextFromTheChecklist) {
    const int k =
        ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, PRGRUPPILNKAST) VALUES ('Kastes', 'T', '|7|')");
    commit();
    // Static, so the lambda below can use it without a capture and still convert to a plain
    // function pointer.
    static ui::Form* atlase = nullptr;
    atlase = new ui::Form(nullptr, QStringLiteral("PecuGrupuAtlaseKlients"));
    SetWindowOpener([](Window w, QWidget*) -> QWidget* {
        return w == Window("PecuGrupuAtlaseKlients") ? atlase : nullptr;
    });
    ui::ScriptedModal modals;
    QString redzeja;
    modals.answers.push_back([&](QDialog& d) {
        // The choice travels in the Atlase property both ways: the card puts in the stored groups
        // before the window runs and takes the new ones after Accepted.
        redzeja = d.property("Atlase").toString();
        d.setProperty("Atlase", QStringLiteral("|7||12|"));
        return int(QDialog::Accepted);
    });
    paradit(k);
    klikskis("btPilnasKastes");
    EXPECT_EQ(redzeja, QStringLiteral("|7|"));
    klikskis("btPapildusDatiSave");
    EXPECT_EQ(kolonna(k, "PRGRUPPILNKAST"), QStringLiteral("|7||12|"));
    // The opener is cleared before the form is deleted, so it cannot hand out a deleted form.
    SetWindowOpener(nullptr);
    delete atlase;
}

} // namespace
