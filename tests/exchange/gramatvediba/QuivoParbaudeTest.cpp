/*
 * Builds both sides of the export check, a Sorvelt file and the firm's own documents, and drives
 * the form that compares them. Set-up writes receiving waybills and their counterparts with chosen
 * differences in sum and type. A test then sets the period and the file's path, calls Pieslegties
 * to open the file and MakeSQL to fill the grid, and compares the rows as text. After that,
 * changing a box or a radio button refreshes the list without another call, so every later check
 * builds on the choices made before it.
 */
#include "SorveltFixture.h"

#include "exchange/gramatvediba/QuivoParbaudeForm.h"
#include "platform/db/Connection.h"
#include "platform/ui/Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include "platform/ui/Grid.h"

// The export check against a Sorvelt database this test builds as an embedded file: its documents,
// clients and accounting types.
class QuivoParbaudeTests : public SorveltTests {
protected:
    // The base has to be set up first: its temporary folder, connection, supplier and department
    // are all used below.
    void SetUp() override {
        SorveltTests::SetUp();
        db::ConnectParams p;
        p.database = tmp.file(QStringLiteral("SORVELT.GDB"));
        {
            // The inner block lets go of the connection that creates the file before the file is
            // attached again. WIN1257 is the Baltic code page, which holds the Latvian letters in
            // the type names.
            auto tuksa = db::Connection::create(p, QStringLiteral("WIN1257"));
        }
        auto s = db::Connection::attach(p);
        s->executeImmediate(QStringLiteral("CREATE TABLE N_KLIENT (ISN INTEGER, REG_NR VARCHAR(15), PVN_KODS VARCHAR(15))"));
        s->executeImmediate(QStringLiteral("CREATE TABLE N_TIPS (ISN INTEGER, GNOS VARCHAR(200))"));
        s->executeImmediate(QStringLiteral(
            "CREATE TABLE O_DATI (DATUMS TIMESTAMP, NUMURS VARCHAR(20), SUMMA DOUBLE PRECISION, ISKLIENTS INTEGER, "
            "ISTIPS INTEGER)"));
        // Firebird makes new tables usable for inserts only once their creation is committed.
        s->shared().commit();
        db::Query(*s, QStringLiteral("INSERT INTO N_KLIENT VALUES (1, '40001', 'LV40001')")).exec();
        // The lookup finds this type by its name: with no type on the waybill or the posting map,
        // receiving falls back to a default that must read exactly like this.
        db::Query(*s, QStringLiteral("INSERT INTO N_TIPS VALUES (1, :G)")).setParam(u"G", QStringLiteral("Preču pavadzīme-rēķins")).exec();
        db::Query(*s, QStringLiteral("INSERT INTO N_TIPS VALUES (2, 'Cits')")).exec();
        const auto dati = [&](const char* datums, const char* nr, double summa, int tips) {
            db::Query q(*s, QStringLiteral("INSERT INTO O_DATI VALUES (:D, :N, :S, 1, :T)"));
            q.setParam(u"D", QDate::fromString(QLatin1String(datums), QStringLiteral("dd.MM.yyyy")));
            // Stored in the padded form that SorveltNumurs gives, so that it equals the number the
            // form looks for.
            q.setParam(u"N", SorveltNumurs(QLatin1String(nr)));
            q.setParam(u"S", summa);
            q.setParam(u"T", tips);
            q.exec();
        };
        dati("02.03.2026", "K-1", 121.005, 1); // 0.005 off: the same sum
        dati("03.03.2026", "K-2", 100.02, 1);  // 0.02 off
        dati("04.03.2026", "K-3", 50.01, 1);   // a cent off: still the same
        dati("05.03.2026", "K-4", 10, 2);      // another type
        // Rows not yet committed would be invisible to the form's own connection to this file.
        s->shared().commit();
        db::SaveScope save(c());
        // Numbers and dates repeat those in O_DATI, except for K-5, which has no counterpart
        // there. KOPSUMMA is set outright, so the sum compared does not depend on the single line
        // of 1.
        for (const auto& [nr, datums, summa] : {std::tuple{"K-1", "02.03.2026", 121.0}, {"K-2", "03.03.2026", 100.0},
                                                {"K-3", "04.03.2026", 50.0}, {"K-4", "05.03.2026", 10.0},
                                                {"K-5", "06.03.2026", 7.0}})
            Sanemsana(nr, piegadatajs, noliktava, datums, {{p21, 1, 1, 21}},
                      QStringLiteral("KOPSUMMA = %1").arg(summa).toUtf8().constData());
        // Makes K-5 the one unapproved waybill, which the approval choices are tested on.
        exec("UPDATE O_PAVADZ SET NELEGALIZ = 'T' WHERE NR_PAVADZ = 'K-5'");
        // no type of its own and none on the posting map: the waybills go under the kind's default
        exec("UPDATE O_PAVADZKONTI SET TIPS = NULL");
        save.commit();
        zinas = std::make_unique<ui::ScriptedMessages>();
    }
    // The returned function builds a new session at each call but points to the fixture's
    // connection, so the form must not outlive the fixture. With melnie set the form is held to
    // approved documents.
    QuivoSesijasAvots Sesija(bool melnie = false) {
        return [this, melnie] {
            SesijasVide s;
            s.c = &c();
            s.lietotajs.DRIKST_BLACK = melnie;
            return s;
        };
    }
    static int Rindas(const TQuivoParbaude& w) { return w.grdQuivoParbSaraksts->model()->rowCount(); }
    // Columns run: kind, date, number, client, sum, status. So 2 is the number and 5 the status.
    static QString Suna(const TQuivoParbaude& w, int r, int k, int loma = Qt::DisplayRole) {
        return w.grdQuivoParbSaraksts->model()->index(r, k).data(loma).toString();
    }
    // every row as the grid shows it, the client's name left out
    static QStringList Saraksts(const TQuivoParbaude& w) {
        QStringList out;
        for (int r = 0; r < Rindas(w); ++r) {
            QStringList s;
            for (int k = 0; k < w.grdQuivoParbSaraksts->model()->columnCount(); ++k)
                if (k != 3) s << Suna(w, r, k);
            // Gives, for example, Saņemšana|02.03.2026|K-1|121.00|OK from columns 0, 1, 2, 4 and
            // 5.
            out << s.join(QLatin1Char('|'));
        }
        return out;
    }
    std::unique_ptr<ui::ScriptedMessages> zinas;
};

TEST_F(QuivoParbaudeTests, StatusesFilterTypeApprovalAndTotal) {
    TQuivoParbaude w(nullptr, Sesija());
    // With payments off from the start, unticking the other four at the end leaves no kind at all.
    w.chkApmaksas->setChecked(false);
    w.DatumsNo->setDate(QDate(2026, 3, 1));
    w.DatumsLidz->setDate(QDate(2026, 3, 31));
    // no database yet: the rows are there, their status empty rather than "OK"
    w.Pieslegties();
    EXPECT_EQ(w.lbSavienojums->text(), QStringLiteral("Nav ievadīts Quivo faila atrašanās vieta"));
    w.MakeSQL();
    ASSERT_EQ(Rindas(w), 5);
    EXPECT_EQ(Suna(w, 0, 5), QString());
    // 121 + 100 + 50 + 10 + 7; the total needs no Sorvelt database.
    EXPECT_EQ(w.lbKopa->text(), QStringLiteral("Kopā : 288.00"));
    // the amounts right-aligned
    EXPECT_TRUE(w.grdQuivoParbSaraksts->model()->index(0, 4).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);

    // Typing the path opens nothing by itself; Pieslegties does, and clears the message when it
    // succeeds.
    w.shQuivoGDB->setText(tmp.file(QStringLiteral("SORVELT.GDB")));
    w.Pieslegties();
    EXPECT_EQ(w.lbSavienojums->text(), QString());
    w.MakeSQL();
    EXPECT_EQ(w.lbSavienojums->text(), QString());
    // K-1 is 0.005 off and K-3 0.01, both within the tolerance, while K-2 at 0.02 is not. K-4 has
    // its sum and date right but type 2, so the lookup by type misses it and it reads as never
    // exported, just like K-5.
    EXPECT_EQ(Saraksts(w), (QStringList{"Saņemšana|02.03.2026|K-1|121.00|OK",
                                        "Saņemšana|03.03.2026|K-2|100.00|Nesakrīt summa",
                                        "Saņemšana|04.03.2026|K-3|50.00|OK",
                                        "Saņemšana|05.03.2026|K-4|10.00|Nav noeksportēts",
                                        "Saņemšana|06.03.2026|K-5|7.00|Nav noeksportēts"}));
    // without the type K-4 is found under its other type
    w.chkQuivoTips->setChecked(false);
    EXPECT_EQ(Saraksts(w)[3], QStringLiteral("Saņemšana|05.03.2026|K-4|10.00|OK"));
    // the row filter leaves the total of all rows
    w.rdAtlase->button(1)->setChecked(true);
    // The type box is still off here, so K-4 counts as OK; with it on, K-4 would be listed too.
    EXPECT_EQ(Saraksts(w), QStringList{"Saņemšana|06.03.2026|K-5|7.00|Nav noeksportēts"});
    EXPECT_EQ(w.lbKopa->text(), QStringLiteral("Kopā : 288.00"));
    w.rdAtlase->button(2)->setChecked(true);
    EXPECT_EQ(Saraksts(w), QStringList{"Saņemšana|03.03.2026|K-2|100.00|Nesakrīt summa"});
    // Back to all rows first, or the approval counts below would be narrowed by the status filter
    // as well.
    w.rdAtlase->button(0)->setChecked(true);
    // approval: only the approved, only the unapproved
    w.rdApstiprin->button(1)->setChecked(true);
    // K-1 to K-4; K-5 is the unapproved one.
    EXPECT_EQ(Rindas(w), 4);
    w.rdApstiprin->button(2)->setChecked(true);
    EXPECT_EQ(Saraksts(w), QStringList{"Saņemšana|06.03.2026|K-5|7.00|Nav noeksportēts"});
    // no kind ticked: an empty list and a total of nothing
    for (QCheckBox* k : {w.chkSanemsana, w.chkIzrakstisana, w.chkAtgriesana, w.chkParvietosana})
        k->setChecked(false);
    EXPECT_EQ(Rindas(w), 0);
    EXPECT_EQ(w.lbKopa->text(), QStringLiteral("Kopā : 0.00"));
}

TEST_F(QuivoParbaudeTests, UnreachableFileApprovalLockAndPaymentKinds) {
    {
        db::SaveScope save(c());
        // The second payment kind is committed before the form is built, so that the form can
        // offer it. AP-1 names no kind and falls under the bank, AP-2 goes to the new one.
        const int kase = ins("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Kase') RETURNING ISN");
        Apmaksa("AP-1", piegadatajs, 1, 5, 0);
        Apmaksa("AP-2", piegadatajs, 1, 6, 0, QStringLiteral("ISAPMAKSVEIDS = %1").arg(kase).toUtf8().constData());
        save.commit();
    }
    TQuivoParbaude w(nullptr, Sesija(true));
    // a user kept to the approved documents cannot choose otherwise
    EXPECT_EQ(w.rdApstiprin->checkedId(), 1);
    EXPECT_FALSE(w.grpApstiprin->isEnabled());
    w.shQuivoGDB->setText(tmp.file(QStringLiteral("NAV.GDB")));
    w.Pieslegties();
    // Only the start is compared, since the rest of the message depends on why the file would not
    // open.
    EXPECT_TRUE(w.lbSavienojums->text().startsWith(QStringLiteral("Neizdevās atvērt failu !!! ")))
        << w.lbSavienojums->text().toStdString();
    for (QCheckBox* k : {w.chkSanemsana, w.chkIzrakstisana, w.chkAtgriesana, w.chkParvietosana})
        k->setChecked(false);
    // No MakeSQL follows: the list fills on its own when the dates change, and it does so although
    // the file could not be opened.
    w.DatumsNo->setDate(QDate(2026, 3, 1));
    w.DatumsLidz->setDate(QDate(2026, 3, 31));
    // every kind ticked at the start: both payments; with the bank alone, its one
    EXPECT_EQ(Rindas(w), 2);
    for (int i = 0; i < w.chkApmVeidi->count(); ++i)
        if (w.chkApmVeidi->item(i)->text() != QLatin1String("Banka")) w.chkApmVeidi->item(i)->setCheckState(Qt::Unchecked);
    ASSERT_EQ(Rindas(w), 1);
    EXPECT_EQ(Suna(w, 0, 2), QStringLiteral("AP-1"));
    // Each ticked kind's ISN is followed by a comma, the last one too.
    EXPECT_EQ(w.ApmaksuVeidi(), QString::number(banka_) + QLatin1Char(','));
    // The number is trimmed and then padded on the left to 20 characters, 17 blanks and 3 digits
    // here, which is the width of NUMURS in O_DATI.
    EXPECT_EQ(SorveltNumurs(QStringLiteral(" 123 ")), QString(17, QLatin1Char(' ')) + QStringLiteral("123"));
}

// Payments and transfers are looked up like the waybills: a payment by its sum with the remainder, under
// its kind's default type; a transfer, which has no client, against the Sorvelt client without codes.
TEST_F(QuivoParbaudeTests, PaymentsAndTransfersAreLookedUpToo) {
    {
        db::SaveScope save(c());
        Apmaksa("AP-1", piegadatajs, 1, 5, 0);
        Apmaksa("AP-2", piegadatajs, 1, 6, 0.5);
        Apmaksa("AP-3", piegadatajs, 1, 9, 0);
        Parvietosana("PV-1", "21.03.2026", {{p21, 2, 10, 21}}, "KOPSUMMA = 20");
        Parvietosana("PV-2", "22.03.2026", {{p21, 1, 10, 21}}, "KOPSUMMA = 10");
        Parvietosana("PV-3", "23.03.2026", {{p21, 1, 4, 21}}, "KOPSUMMA = 4");
        // With no type on either posting map, the lookup has to use the default names inserted
        // below as types 3 and 4.
        exec("UPDATE O_PARVKONTI SET TIPS = NULL");
        exec("UPDATE O_APMKONTI SET TIPS = NULL");
        save.commit();
    }
    {
        db::ConnectParams p;
        p.database = tmp.file(QStringLiteral("SORVELT.GDB"));
        auto s = db::Connection::attach(p);
        // The client without codes, which the transfers below are booked under.
        db::Query(*s, QStringLiteral("INSERT INTO N_KLIENT VALUES (2, ' ', ' ')")).exec();
        db::Query(*s, QStringLiteral("INSERT INTO N_TIPS VALUES (3, :G)")).setParam(u"G", QStringLiteral("Pavadzīmju apmaksa")).exec();
        db::Query(*s, QStringLiteral("INSERT INTO N_TIPS VALUES (4, :G)")).setParam(u"G", QStringLiteral("Pārvietošanas pavadzīme")).exec();
        // Unlike the helper in SetUp this one takes the client too, since payments belong to
        // client 1 and transfers to client 2.
        const auto dati = [&](const char* datums, const char* nr, double summa, int klients, int tips) {
            db::Query q(*s, QStringLiteral("INSERT INTO O_DATI VALUES (:D, :N, :S, :K, :T)"));
            q.setParam(u"D", QDate::fromString(QLatin1String(datums), QStringLiteral("dd.MM.yyyy")));
            q.setParam(u"N", SorveltNumurs(QLatin1String(nr)));
            q.setParam(u"S", summa);
            q.setParam(u"K", klients);
            q.setParam(u"T", tips);
            q.exec();
        };
        dati("20.03.2026", "AP-1", 5, 1, 3);
        dati("20.03.2026", "AP-2", 6.5, 1, 3); // the remainder belongs to the payment's sum
        dati("21.03.2026", "PV-1", 20, 2, 4);
        dati("22.03.2026", "PV-2", 10.02, 2, 4);
        dati("23.03.2026", "PV-3", 4, 2, 2); // exported under another type
        s->shared().commit();
    }
    TQuivoParbaude w(nullptr, Sesija());
    // Leaves out the five K waybills that SetUp adds for every test.
    w.chkSanemsana->setChecked(false);
    w.shQuivoGDB->setText(tmp.file(QStringLiteral("SORVELT.GDB")));
    w.DatumsNo->setDate(QDate(2026, 3, 1));
    w.DatumsLidz->setDate(QDate(2026, 3, 31));
    w.Pieslegties();
    w.MakeSQL();
    EXPECT_EQ(w.lbSavienojums->text(), QString());
    // AP-2 matches as 6 + 0.5 = 6.50. AP-3 has no counterpart, PV-2 is 0.02 off, and PV-3 is there
    // with the right sum but under type 2.
    EXPECT_EQ(Saraksts(w), (QStringList{"Apmaksa|20.03.2026|AP-1|5.00|OK", "Apmaksa|20.03.2026|AP-2|6.50|OK",
                                        "Apmaksa|20.03.2026|AP-3|9.00|Nav noeksportēts",
                                        "Pārvietošana|21.03.2026|PV-1|20.00|OK",
                                        "Pārvietošana|22.03.2026|PV-2|10.00|Nesakrīt summa",
                                        "Pārvietošana|23.03.2026|PV-3|4.00|Nav noeksportēts"}));
    // 5 + 6.50 + 9 + 20 + 10 + 4, whatever the status of the row.
    EXPECT_EQ(w.lbKopa->text(), QStringLiteral("Kopā : 54.50"));
    // without the type the transfer of the other type is found
    w.chkQuivoTips->setChecked(false);
    EXPECT_EQ(Saraksts(w).last(), QStringLiteral("Pārvietošana|23.03.2026|PV-3|4.00|OK"));
}
