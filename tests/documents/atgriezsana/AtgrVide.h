#pragma once
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/atgriezsana/AtgriezsanaDati.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A fresh database with a small returns firm: two departments and a 3D place, an agent, a vehicle, a
// supplier, a buyer, a client that is both, a blocked client, one with returns blocked and one with
// returns blocked for some goods groups; two goods; the registry in the test's folder.
class AtgrVide : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(mape.filePath(QStringLiteral("reg.ini")));
        nodA = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava A')");
        nodB = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals B')");
        vieta3D = ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('Plaukts 1', 'T')");
        agents = ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents')");
        masina = ievietot("INSERT INTO N_MASINA (GNOS, VADITAJS) VALUES ('Busiņš', 'Jānis')");
        piegadatajs = klients("Piegādātājs SIA", "PIEG1", "F", "T");
        pircejs = klients("Pircējs SIA", "PIRC1", "T", "F");
        abi = klients("Abi SIA", "ABI01", "T", "T");
        bloketais = klients("Bloķētais SIA", "BLOK1", "F", "T", "NELAUT_IZRAKSTIT = 'T'");
        atgrBloks = klients("Bez atgriešanas SIA", "ATGB1", "F", "T", "ATGR_BLOK = 'T'");
        atgrGrupas = klients("Grupu bloks SIA", "ATGG1", "F", "T", "ATGR_BLOK = 'T', ATGR_PRGRUPAS = '|5|'");
        preceX = prece("X1");
        preceY = prece("Y1");
        dati = std::make_unique<TAtgriezsanaDati>(c());
        AtgriezsanaDati = dati.get();
        commit();
    }
    void TearDown() override {
        dati.reset();
        BibliotekasVide::TearDown();
    }
    int klients(const QString& gnos, const QString& kods, const QString& pircejs, const QString& piegadat,
                const QString& kol = {}) {
        const int k =
            ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES (:G, :K, :P, :S)",
                     {{"G", gnos}, {"K", kods}, {"P", pircejs}, {"S", piegadat}});
        if (!kol.isEmpty()) izpildit("UPDATE N_KLIENT SET " + kol + " WHERE ISN = :K", {{"K", k}});
        return k;
    }
    // A stored return header.
    int atgr(const QString& nr, const QDate& d, int virziens = 1, int nodala = 0, int kl = 0,
             const QString& nelegaliz = "F", const QString& serija = {}) {
        return ievietot("INSERT INTO O_ATGPAV (NR_PAVADZ, PZ_SERIJA, DATUMS, FROM_WHAT, ISNODALA, ISKLIENT, "
                        "ISAGENTS, ISMASINA, NELEGALIZ) VALUES (:NR, :S, :D, :V, :N, :K, :A, :M, :F)",
                        {{"NR", nr},
                         {"S", serija},
                         {"D", d},
                         {"V", virziens},
                         {"N", nodala ? nodala : nodA},
                         {"K", kl ? kl : piegadatajs},
                         {"A", agents},
                         {"M", masina},
                         {"F", nelegaliz}});
    }
    // A line written as the line save writes it: its stock movement, then the row.
    int rinda(int h, int p, double daudz, double cena = 10, double nodoklis = 21,
              const QString& valuta = "EUR") {
        db::Query q(c(), "SELECT ISNODALA, FROM_WHAT, NELEGALIZ, DATUMS FROM O_ATGPAV WHERE ISN = :H");
        q.setParam(u"H", h);
        q.open();
        ZovadeKustibaProc(c(), p, q.field(0).asInt(), 1, (q.field(1).asInt() == 2 ? 1 : -1) * daudz,
                          q.field(2).asString(), q.field(3).asDate());
        return ievietot(
            "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, VALUTA) "
            "VALUES (:H, :P, :Q, :C, 0, :N, :V)",
            {{"H", h}, {"P", p}, {"Q", daudz}, {"C", cena}, {"N", nodoklis}, {"V", valuta}});
    }
    // Current stock per goods, department and flag, as a sorted text.
    QString tekAtlikumi() {
        QStringList l;
        db::Query q(c(),
                    "SELECT ISPRECE, ISNODALA, NELEGALIZ, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2, 3 "
                    "HAVING ABS(SUM(ATLIKUMS)) > 0.0001 ORDER BY 1, 2, 3");
        for (q.open(); !q.eof(); q.next())
            l << QString("%1/%2/%3=%4")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asString())
                     .arg(q.field(3).asDouble());
        return l.join(' ');
    }
    // The current stock as kept, beside what a rebuild from the documents gives.
    std::pair<QString, QString> atlikumiUnParrekins() {
        commit();
        const QString kept = tekAtlikumi();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        c().shared().commitRetaining();
        return {kept, tekAtlikumi()};
    }
    // The kept stock agrees with a rebuild, and the header totals with its lines.
    void saskan(int h) {
        const auto [kept, rebuilt] = atlikumiUnParrekins();
        EXPECT_EQ(kept, rebuilt);
        EXPECT_NEAR(skaitlis("SELECT COALESCE(BEZPVNSUMMA, 0) FROM O_ATGPAV WHERE ISN = :H", {{"H", h}}),
                    skaitlis("SELECT COALESCE(SUM(CENA * DAUDZUMS * (1 + PIECENOJ / 100)), 0) FROM O_ATGPRC "
                             "WHERE ISATGPAV = :H",
                             {{"H", h}}),
                    0.005);
    }
    // A click on the title of the grid's column of `lauks`.
    void virsraksts(ui::Grid* g, const QString& lauks) {
        for (int i = 0; i < g->columnCount(); ++i)
            if (g->columnField(i) == lauks) {
                QHeaderView* h = g->horizontalHeader();
                QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                                  QPoint(h->sectionViewportPosition(i) + 5, h->height() / 2));
                return;
            }
        FAIL() << lauks.toStdString();
    }
    int operacijas(const QString& taustins, const QString& tabula, int isn) {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS=:T AND BAZE=:B AND ISN_BAZE=:I",
                            {{"T", taustins}, {"B", tabula}, {"I", isn}}));
    }
    // The header data set on one return (0: empty list), ready to edit or append.
    db::DataSet& galvas(int isn = 0) {
        db::DataSet& ds = dati->O_PAVADZ;
        ds.close();
        ds.clearParams();
        ds.setSelectSql(TAtgriezsanaDati::GalvasPamatSql() + " AND O_ATGPAV.ISN = :ISN");
        ds.setParam("ISN", isn);
        ds.open();
        return ds;
    }
    void definet(std::initializer_list<const char*> sql) {
        for (const char* s : sql) {
            db::Transaction t(c());
            t.start();
            c().executeImmediate(QString::fromUtf8(s), &t);
            t.commit();
        }
    }

    QTemporaryDir mape;
    std::unique_ptr<TAtgriezsanaDati> dati;
    int nodA = 0, nodB = 0, vieta3D = 0, agents = 0, masina = 0;
    int piegadatajs = 0, pircejs = 0, abi = 0, bloketais = 0, atgrBloks = 0, atgrGrupas = 0;
    int preceX = 0, preceY = 0;
};
