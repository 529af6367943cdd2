/*
 * Prepares a firm's reference data for tests of the receiving register and tidies up the windows
 * and hooks afterwards. SetUp() writes the rows and keeps their keys in the fields, galva() and
 * rinda() build waybills and lines on those keys, and logs() opens the register over them. galva()
 * and rinda() do not call commit() themselves: a test does so before code with another transaction
 * is to read the rows, while logs() does it on its own. Tests read results back as counts or as
 * the stock text of tekAtlikumi().
 */
#pragma once
#include "common/data/Accessors.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "documents/sanemsana/PavadzDati.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QTemporaryDir>
#include <memory>

// A fresh database with a small receiving firm: two departments (one keeps a counter of internal
// numbers), an agent, a supplier, a buyer and a blocked supplier; the registry in the test's folder.
class SanemsanaVide : public BibliotekasVide {
protected:
    // The base comes first because the inserts need its database. The registry is pointed at the
    // test's folder before any window is opened, so settings do not pass from one test to another.
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(mape.filePath(QStringLiteral("reg.ini")));
        nodA = ievietot("INSERT INTO N_DEPART (GNOS, SANPZ_INTERNR) VALUES ('Noliktava A', '7')");
        nodB = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals B')");
        agents = ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents')");
        piegadatajs = klients("Piegādātājs SIA", "F", "F");
        pircejs = klients("Pircējs SIA", "T", "F");
        bloketais = klients("Bloķētais SIA", "F", "T");
        preceX = prece("X1");
        preceY = prece("Y1");
        commit();
    }
    // The register window goes before the base takes the database down; deleting it is harmless
    // when no test opened it. The goods hook is emptied because aktuRakstitajs() stores a lambda
    // there that holds this fixture, which is about to end.
    void TearDown() override {
        delete o_pavadz;
        SetWindowOpener(nullptr);
        rakstitaji::Preces().pecIsn = nullptr;
        BibliotekasVide::TearDown();
    }
    int klients(const QString& gnos, const QString& pircejs, const QString& bloks) {
        return ievietot(
            "INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT, NELAUT_IZRAKSTIT) VALUES (:G, :K, :P, "
            "'T', :B)",
            {{"G", gnos}, {"K", gnos.left(5).toUpper()}, {"P", pircejs}, {"B", bloks}});
    }
    // A waybill header; `kol` sets further columns ("APMAKS_SUM=50").
    int galva(const QString& nr, const QDate& sanem, int nodala = 0, int klients = 0, const QString& kol = {},
              const db::Params& p = {}) {
        // One date fills the receipt, waybill and payment dates. A department or client of 0
        // stands for the default, nodA or the supplier, so galva("P", d, nodB) changes the
        // department and keeps the supplier.
        const int h =
            ievietot("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, APM_LIDZ, ISNODALA, ISKLIENT, "
                     "ISAGENTS, NELEGALIZ, APMAKS_SUM, ATGPRECSUM, KOPSUMMA) "
                     "VALUES (:NR, :D, :D, :D, :N, :K, :A, 'F', 0, 0, 0)",
                     {{"NR", nr},
                      {"D", sanem},
                      {"N", nodala ? nodala : nodA},
                      {"K", klients ? klients : piegadatajs},
                      {"A", agents}});
        // `kol` is pasted into the statement as text, so it must be valid SQL for a SET list;
        // values that need binding go in `p`. The name H is taken here for the waybill's key and
        // must not be used in `p`.
        if (!kol.isEmpty()) {
            db::Params visi = p;
            visi.set("H", h);
            izpildit("UPDATE O_PAVADZ SET " + kol + " WHERE ISN=:H", visi);
        }
        return h;
    }
    // Discount 0, VAT 21 and sale price 15 are fixed; a test that needs others updates the line
    // afterwards. Returns the line's key.
    int rinda(int h, int p, double daudz, double cena = 10, const QString& valuta = "EUR", double kurss = 1) {
        return ievietot(
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA, "
            "VALUTA, VAL_KURSS) VALUES (:H, :P, :Q, :C, 0, 21, 15, :V, :R)",
            {{"H", h}, {"P", p}, {"Q", daudz}, {"C", cena}, {"V", valuta}, {"R", kurss}});
    }
    // The repricing act writer finds goods through the program's goods object: here by key with its VAT.
    // Also the settings row the automatic repricing reads.
    void aktuRakstitajs() {
        // The lambda keeps `this` and outlives the call, which is why TearDown() has to empty the
        // hook.
        rakstitaji::Preces().pecIsn = [this](db::Connection&, int isn) {
            rakstitaji::RindasPrece r;
            r.ISN = isn;
            r.NODOKLIS = skaitlis("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :K", {{"K", isn}});
            return r;
        };
        // Adds the row when the table is empty, so a second call does not make another one.
        if (skaitlis("SELECT COUNT(*) FROM N_ISI") == 0) izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
    }
    // Statements of the database's own definition (a test trigger), each committed alone.
    void definet(std::initializer_list<const char*> sql) {
        // A transaction for each statement lets the next one use what the previous one defined,
        // such as a trigger on a new table.
        for (const char* s : sql) {
            db::Transaction t(c());
            t.start();
            c().executeImmediate(QString::fromUtf8(s), &t);
            t.commit();
        }
    }
    int operacijas(const QString& taustins, int isn) {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS=:T AND ISN_BAZE=:I",
                            {{"T", taustins}, {"I", isn}}));
    }
    // Current stock per goods, department and flag, as a sorted text.
    QString tekAtlikumi() {
        // Groups whose sum is within 0.0001 of zero are left out, so a zero stock row and no row
        // at all give the same text. A group reads as goods/department/flag=quantity, for example
        // 5/1/F=2, and the fixed order lets two texts be compared directly.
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
    To_pavadz* logs() {
        commit();
        To_pavadz* l = Geto_pavadz(nullptr, d);
        l->show();
        return l;
    }

    QTemporaryDir mape;
    ui::ScriptedMessages zinas;
    int nodA = 0, nodB = 0, agents = 0, piegadatajs = 0, pircejs = 0, bloketais = 0, preceX = 0, preceY = 0;
};
