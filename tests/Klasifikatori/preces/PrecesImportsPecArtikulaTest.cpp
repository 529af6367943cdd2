/*
 * Checks the import that finds goods by article: rows update or insert goods and, along the way,
 * create groups, suppliers, certificates, attributes and department prices. The fixture writes a
 * workbook, reads it back and passes the sheet to the import together with the workbook's path,
 * collecting the reported errors in kludas. Pictures come from a small local HTTP server or from
 * files beside the workbook. The remaining tests cover the pass that lists articles before an
 * import, the refusals, and the same course through the goods window's menu.
 */
#include "Klasifikatori/preces/PrecesImportsPecArtikula.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "platform/registry/RegKey.h"
#include "tests/peers/PythonPeer.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTabWidget>

namespace {

// Serves the files of its folder on 127.0.0.1 (404 for others).
class AtteluServeris {
public:
    // The server binds to port 0, so the system picks a free one, and the script prints it for the
    // test to read. The flush matters: output to a pipe is buffered, and as the script then serves
    // forever, the number might not arrive.
    AtteluServeris() {
        m_port = testlib::startPythonPeer(m_proc, m_dir.path(), "atteli.py", R"PY(
import http.server, sys, os
folder = sys.argv[1]
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        p = os.path.join(folder, os.path.basename(self.path))
        if not os.path.isfile(p):
            self.send_response(404); self.end_headers(); return
        data = open(p, 'rb').read()
        self.send_response(200)
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def log_message(self, *a):
        pass
srv = http.server.HTTPServer(('127.0.0.1', 0), H)
print(srv.server_address[1], flush=True)
srv.serve_forever()
)PY");
    }
    ~AtteluServeris() {
        // serve_forever does not end by itself, so the process is killed. The wait lets it finish
        // before QProcess is destroyed and the folder is removed.
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    // Files may be added while the server runs, as it opens them anew for each request. The QFile
    // closes on leaving the function, so the bytes are on disk before the address is used.
    void fails(const QString& vards, const QByteArray& saturs) {
        QFile f(m_dir.filePath(vards));
        f.open(QIODevice::WriteOnly);
        f.write(saturs);
    }
    QString adrese(const QString& vards) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(vards);
    }

private:
    // Declared ahead of the process, so it is destroyed after it: the folder outlives the server
    // that reads from it.
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

// The width makes pictures distinguishable, so png(3) and png(5) differ, while two calls with the
// same width can be compared byte by byte.
QByteArray png(int platums) {
    QImage i(platums, 2, QImage::Format_RGB32);
    i.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return b;
}

class PrecesImportsPecArtikula : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Two goods share article A1 on purpose, since a row has to reach both. Likewise two
        // departments have price code 2 and one has 17, so one price column can lead to several
        // department prices.
        esosa = ievietot(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1) VALUES ('Veca', 'A1', 1, 5)");
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Dubults', 'A1', 1)");
        nodala(2);
        nodala(2);
        nodala(17);
        commit();
    }
    office::SheetTable lapa(const QVector<QVariant>& virsraksti, const QVector<QVector<QVariant>>& rindas) {
        const QString f = dir.file(QStringLiteral("g%1.xlsx").arg(++n));
        pedeja = f;
        {
            // The writer lives in a block of its own, so it is gone before the file is opened for
            // reading.
            office::XlsxWriter w(f);
            EXPECT_TRUE(w.addSheet("Preces"));
            w.writeRow(virsraksti);
            for (const auto& r : rindas)
                w.writeRow(r);
            EXPECT_TRUE(w.close());
        }
        office::SheetTable t;
        QString kl;
        EXPECT_TRUE(office::SheetReader::readSheet(f, QString(), t, &kl)) << kl.toStdString();
        return t;
    }
    // Passes on pedeja, from which relative picture paths are resolved, so the sheet must come
    // from the latest lapa() call. Errors pile up in kludas over several imports.
    ApmainasRezultats importet(const office::SheetTable& t) {
        ApmainasZinas z;
        z.kluda = [this](const QString&, const QString& teksts) { kludas << teksts; };
        return ImportetPrecesPecArtikula(c(), d.FirmasDati(), d.LietotajaDati(), t, pedeja, http, z);
    }
    // The goods as a text, by key: article, name, group's name, supplier, certificate, size.
    QString preces() {
        QStringList l;
        // The joins are left joins, so an item without a supplier, certificate or extra group
        // still gives a line, with empty fields in those places. Ordering by key puts goods added
        // by the import last.
        db::Query q(
            c(), "SELECT K.ARTIKULS, K.GNOS, G.GNOS, KL.GNOS, S.GNOS, K.GARUMS, K.PLATUMS, K.PARDCENA2, "
                 "K.IEVKODS, P1.GNOS FROM N_KLPREC K LEFT JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA LEFT JOIN "
                 "N_KLIENT KL ON KL.ISN = K.ISPRKLIENT LEFT JOIN N_SERTIF S ON S.ISN = K.ISSERTIF1 LEFT JOIN "
                 "N_PAPILDGRUP1 P1 ON P1.ISN = K.ISPAPILDGRUP1 ORDER BY K.ISN");
        for (q.open(); !q.eof(); q.next()) {
            QStringList r;
            // Must equal the number of columns selected above.
            for (int i = 0; i < 10; ++i)
                r << q.field(i).asString();
            l << r.join('|');
        }
        return l.join('\n');
    }
    testlib::TempDir dir;
    net::HttpClient http;
    QStringList kludas;
    QString pedeja; // the workbook lapa() wrote last
    int n = 0, esosa = 0;
};

TEST_F(PrecesImportsPecArtikula, RowsUpdateOrInsertWithGroupsSuppliersCertificatesAndPrices) {
    d.PARDCENASAR = true;
    // "12,5 x 4" is stored as 125 and 40, ten times the sheet's numbers, with the comma read as a
    // decimal sign; "125" has no second part and sets no size. D4's name of 300 characters is
    // there to make its insert fail. "bad name" is no goods column but holds a space and is passed
    // over, whereas an unknown column with a proper name refuses the sheet.
    const office::SheetTable t = lapa(
        {"ARTIKULS", "GNOS", "ISPRGRUPA", "ISPARENT", "ISPRKLIENT", "ISSERTIF1", "SERTIF1_DATUMS",
         "LENGTH_WIDTH", "PARDCENA2", "PARDCENA17", "ISPAPILDGRUP1", "ATRIBUTS", "ATRIBUTS_VERTIBA",
         "ATRIBUTS_VERTIBA3", "ATRIBUTS_TIPS", "IEVKODS", "bad name"},
        {{"A1", "Jauns 'nosaukums''", "Piens", "Pārtika", "Zemnieks", "", "", "12,5 x 4", 2.5, 3, "", "Krāsa",
          "Balta", "Matēta", "1", "CITS", "x"},
         {"B2", "Otrā", "Piens", "Pārtika", "Zemnieks", "S-1", "01.02.2027", "125", "", "", "Bio", "", "", "",
          "", "", ""},
         {"C3"},
         {"D4", QString(300, 'K'), "Jauna grupa", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         {"", "pēc tukšas rindas"},
         {"E5", "netiek lasīta"}});
    const ApmainasRezultats r = importet(t);
    // A1, B2, C3 and D4 are counted, the failed D4 included. The row with an empty article ends
    // the reading, so E5 is not imported.
    EXPECT_EQ(r.rindas, 4);
    EXPECT_EQ(r.kludainas, 1) << kludas.join('\n').toStdString();
    ASSERT_EQ(kludas.size(), 1);
    EXPECT_TRUE(kludas[0].startsWith("Neizdevās pievienot !!!")) << kludas[0].toStdString();
    // both goods of article A1 take the row, their stamps untouched; apostrophes become double quotes;
    // B2 and C3 are new, stamped by ADMIN, C3 in the root group; D4 left nothing, its new group neither
    EXPECT_EQ(preces(), "|Nav noteikts|Nav noteikts|||||||\n"
                        "A1|Jauns \"nosaukums\"|Piens|Zemnieks||125|40|2.5||\n"
                        "A1|Jauns \"nosaukums\"|Piens|Zemnieks||125|40|2.5||\n"
                        "B2|Otrā|Piens|Zemnieks|S-1||||ADMIN|Bio\n"
                        "C3||Nav noteikts||||||ADMIN|");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = 'Jauna grupa'"), 0);
    EXPECT_EQ(db::scalarValue(c(),
                              "SELECT P.GNOS FROM N_PRGRUP G JOIN N_PRGRUP P ON P.ISN = G.ISPARENT WHERE "
                              "G.GNOS = 'Piens'")
                  .toString(),
              "Pārtika");
    // The date text is read day first: 01.02.2027 is 1 February.
    EXPECT_EQ(db::scalarValue(c(), "SELECT DERIGSLIDZ FROM N_SERTIF WHERE GNOS = 'S-1'").toDateTime().date(),
              QDate(2027, 2, 1));
    // The sheet has no column for the second value, so VERTIBA2 may be NULL; without COALESCE the
    // whole joined text would become NULL.
    EXPECT_EQ(db::scalarValue(c(), "SELECT GNOS || '|' || VERTIBA || '|' || COALESCE(VERTIBA2, '') || '|' || "
                                   "VERTIBA3 || '|' || ATRIBUTS_OPCIJA FROM O_ATRIBUTI")
                  .toString(),
              "Krāsa|Balta||Matēta|1");
    // department prices: price 2 to both departments of price code 2, price 17 to the one of code 17
    QStringList cenas;
    db::Query q(
        c(),
        "SELECT N.CENKODS, S.CENAS_NR, S.CENA_1, S.FLAG, S.KLIENTNODALAFLAG, S.DAT_NO FROM O_SPECCENAS S "
        "JOIN N_DEPART N ON N.ISN = S.ISKLIENT ORDER BY S.CENAS_NR, S.ISKLIENT");
    // Each line reads price code/price number=price, then FLAG, KLIENTNODALAFLAG and 1 if the
    // price starts today. There are three lines, one for each department, although two goods carry
    // article A1.
    for (q.open(); !q.eof(); q.next())
        cenas << QString("%1/%2=%3 %4 %5 %6")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asInt())
                     .arg(q.field(4).asInt())
                     .arg(q.field(5).asDateTime().date() == QDate::currentDate());
    EXPECT_EQ(cenas, QStringList({"2/2=2.5 1 2 1", "2/2=2.5 1 2 1", "17/17=3 1 2 1"}));
    // the same import again on the same day updates those rows; a minus sign deletes the attribute
    importet(t);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_SPECCENAS"), 3);
    importet(lapa({"ARTIKULS", "ATRIBUTS", "ATRIBUTS_VERTIBA"}, {{"A1", "-Krāsa", "x"}}));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATRIBUTI"), 0);
}

// Pictures by link from a stand-in server and by a path beside the workbook: an image is stored, an
// oversized body, a text and a missing page are told and the row goes on without a picture.
TEST_F(PrecesImportsPecArtikula, PicturesByLinkAndPath) {
    AtteluServeris serveris;
    serveris.fails("a.png", png(3));
    // One byte over 10 MB, the smallest body that must be refused.
    serveris.fails("liels.png", QByteArray(10 * 1024 * 1024 + 1, 'x'));
    serveris.fails("teksts.png", "nav attēls");
    QFile blakus(dir.file("blakus.png"));
    ASSERT_TRUE(blakus.open(QIODevice::WriteOnly));
    blakus.write(png(5));
    blakus.close();
    // P2's relative path is found because the picture lies in the folder where lapa() writes the
    // workbook. The good pictures come first, so one carried over from an earlier row would show
    // up in P3 to P6.
    const office::SheetTable t = lapa({"ARTIKULS", "IMAGE_LINK"}, {{"P1", serveris.adrese("a.png")},
                                                                   {"P2", "blakus.png"},
                                                                   {"P3", serveris.adrese("liels.png")},
                                                                   {"P4", serveris.adrese("teksts.png")},
                                                                   {"P5", serveris.adrese("nav.png")},
                                                                   {"P6", "nav_tada.png"}});
    const ApmainasRezultats r = importet(t);
    EXPECT_EQ(r.rindas, 6);
    // A failed picture is reported but does not make its row faulty: the item is still added.
    EXPECT_EQ(r.kludainas, 0);
    auto bilde = [&](const char* art) {
        return db::scalarValue(c(), "SELECT BILDE FROM N_KLPREC WHERE ARTIKULS = :A", {{"A", QString(art)}})
            .toBytes();
    };
    EXPECT_EQ(bilde("P1"), png(3));
    EXPECT_EQ(bilde("P2"), png(5));
    for (const char* a : {"P3", "P4", "P5", "P6"})
        EXPECT_TRUE(bilde(a).isEmpty()) << a; // never the row before's picture either
    // Four goods have no picture but only three messages came: the local file missing for P6 is
    // passed over silently.
    ASSERT_EQ(kludas.size(), 3);
    EXPECT_TRUE(kludas[0].contains("Attēls ir lielāks par 10 MB")) << kludas[0].toStdString();
    EXPECT_TRUE(kludas[1].contains("Nav PNG vai JPEG attēls"));
    EXPECT_TRUE(kludas[2].startsWith(
        "Neveiksmīga attēla atjaunošana !!!\nAdrese: " + serveris.adrese("nav.png") + "\nPaziņojums:\n"));
    EXPECT_TRUE(kludas[2].contains("404"));
}

// The first pass lists the articles found and not found (cut to 25 to look up, written as they
// stand); a sheet without ARTIKULS or with a column the goods do not have is refused before it;
// without the right to new goods a new article's row is refused alone.
TEST_F(PrecesImportsPecArtikula, ArticleListsAndRefusals) {
    const QString garais = QString(30, 'Z');
    // Stored under the first 25 letters only, so the 30-letter article in the sheet counts as
    // found only if it is cut before the lookup.
    ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Z', :A, 1)",
             {{"A", garais.left(25)}});
    commit();
    const office::SheetTable t = lapa({"GNOS", "ARTIKULS"}, {{"x", "A1"}, {"y", "Ā-jauns"}, {"z", garais}});
    const ArtikuluParbaude p = PrecesArtikuluParbaude(c(), t);
    // A1 is listed once although two goods have it. The long article appears as written, both here
    // and in garie, so the lists overlap.
    EXPECT_EQ(p.atrastie, QStringList({"A1", garais}));
    EXPECT_EQ(p.neatrastie, QStringList{"Ā-jauns"});
    EXPECT_EQ(p.garie, QStringList{garais});
    const QString jautajums = SaglabatArtikuluSarakstus(p, dir.path());
    EXPECT_EQ(jautajums, "Info :\n Neatrasto artikulu skaits : 1 Ievietoti failā " +
                             dir.file("NeatrastieArtikuli.csv") +
                             "\n Atrasto artikulu skaits : 2 Ievietoti failā " +
                             dir.file("AtrastieArtikuli.csv") + "\nVai turpināt importu ?");
    QFile f(dir.file("NeatrastieArtikuli.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The list is written in windows-1257 with CR LF line ends, one article to a line.
    EXPECT_EQ(f.readAll(), core::toCp1257(QStringLiteral("Ā-jauns\r\n")));

    for (const auto& [galvas, teksts] :
         {std::pair{QVector<QVariant>{"GNOS", "KODS"}, "nav kolonnas ARTIKULS"},
          std::pair{QVector<QVariant>{"ARTIKULS", "NAV_TADAS"}, "kolonnas NAV_TADAS nav preču tabulā"}}) {
        // Caught by hand because the message itself is compared, which EXPECT_THROW does not
        // allow; ADD_FAILURE is reached only if nothing was thrown. The header counts as row 1,
        // and n still names the workbook just written.
        try {
            importet(lapa(galvas, {{"A1", "x"}}));
            ADD_FAILURE() << teksts;
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Failā g%1.xlsx 1. rindā: %2. Nekas nav ielasīts; izlabojiet failu "
                                     "un lasiet to vēlreiz.")
                          .arg(n)
                          .arg(QString::fromUtf8(teksts)));
        }
    }
    d.LietotajaVards = "ZANE";
    d.LietotajaTiesibas = "00_TTFF";
    // With these rights existing goods can be changed but not added: both A1 items take the new
    // name, while N9 is refused without stopping the import.
    const ApmainasRezultats r = importet(lapa({"ARTIKULS", "GNOS"}, {{"A1", "Labots"}, {"N9", "Jauns"}}));
    EXPECT_EQ(r.kludainas, 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE GNOS = 'Labots'"), 2);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = 'N9'"), 0);
}

// From the goods window's menu as a clerk: the lists written and the question asked first; No
// leaves the goods as they were, Yes imports; a long article is told before the question.
TEST_F(PrecesImportsPecArtikula, FromTheGoodsWindowMenu) {
    testlib::useTestFont();
    testlib::WindowDriver klerks;
    // The article lists are written to this folder, so it is set before the import is started.
    d.AtskaisuKatalogs = dir.path();
    reg::setFile(dir.file(QStringLiteral("reg.ini")));
    auto* w = new Tn_klprec(nullptr, d);
    testlib::showAndSettle(w);
    QAction* imports = w->findChild<QAction*>(QStringLiteral("ImportsnoXLSfaila2"));
    ASSERT_TRUE(imports && imports->isEnabled());
    // One letter over the limit of 25, enough to bring up the message.
    const QString garais = QString(26, 'G');
    const QString f = dir.file("preces.xlsx");
    {
        office::XlsxWriter x(f);
        ASSERT_TRUE(x.addSheet("Lapa"));
        x.writeRow({"ARTIKULS", "GNOS"});
        x.writeRow({"A1", "No izvēlnes"});
        x.writeRow({garais, "Garš"});
        ASSERT_TRUE(x.close());
    }
    // Both replies are queued in the order the dialogs come, the file first and then the question,
    // since trigger() returns only after both.
    klerks.chooseFile(f).answer(ui::No);
    imports->trigger();
    // The long article is only a notice: it does not stop the run and is still counted among those
    // not found.
    ASSERT_EQ(klerks.shown().size(), 2);
    EXPECT_EQ(klerks.shown()[0], "Artikuls nedrīkst būt garāks par 25 zīmēm !!!\n " + garais);
    EXPECT_TRUE(klerks.shown()[1].startsWith("Info :\n Neatrasto artikulu skaits : 1 Ievietoti failā "));
    EXPECT_TRUE(QFile::exists(dir.file("AtrastieArtikuli.csv")));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE GNOS = 'No izvēlnes'"), 0);
    klerks.clearShown();
    // The file has to be chosen again, as the first run used up its queued choice. Yes then
    // changes both A1 items and adds the long article cut to 25 letters.
    klerks.chooseFile(f).answer(ui::Yes);
    imports->trigger();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE GNOS = 'No izvēlnes'"), 2);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = :A", {{"A", garais.left(25)}}), 1);

    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("00_TFFF");
    // Moves to a page that differs from the current one, because only a real change of index makes
    // the window read the new rights.
    w->Lappuses->setCurrentIndex(w->Lappuses->currentIndex() == 0 ? 1 : 0);
    EXPECT_FALSE(imports->isEnabled());
    QApplication::processEvents();
    delete w;
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
