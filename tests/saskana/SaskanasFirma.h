#pragma once
// A generated firm written through the document writers, and an independent recount of its figures
// from the document lines alone.
#include "app/MainForm.h"
#include "app/PrecuSaites.h"
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "documents/atlikumi/AktaDati.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QHash>
#include <QRandomGenerator>
#include <map>
#include <memory>
#include <vector>

namespace saskana {

// A stock key: goods and department.
using Vieta = std::pair<int, int>;

// One signed stock movement of a document line, on its day.
struct Kustiba {
    int prece, nodala;
    QDate diena;
    double daudzums;
    char veids; // S received, P sold, A returned to a supplier, B returned by a buyer, N/U transfer out/in
    // the unit's value without VAT as the stock-value reports take it from the line: at purchase
    // price and at sale price
    double iep = 0, pard = 0;
    int rinda = 0;  // the line's key
    double pvn = 0; // the line's VAT rate
};

// A stock value at purchase price and at sale price.
struct Vertiba {
    double iep = 0, pard = 0;
};

// The lines of the firm read back with plain SQL, and the figures counted from them.
class Parskaitijums {
public:
    void lasit(db::Connection& c);
    // Stock at the close of a day: the newest act of the goods in the department on or before the day
    // (every act of that day added up: the count is taken after that day's movements), plus the
    // movements of the later days.
    double atlikums(int prece, int nodala, const QDate& diena) const;
    // The whole firm's non-zero stock at the close of a day.
    std::map<Vieta, double> atlikumi(const QDate& diena) const;
    // The stock's value at the close of a day: the newest act's lines at their prices, plus each later
    // movement at its own line's prices.
    Vertiba vertiba(int prece, int nodala, const QDate& diena) const;
    std::map<Vieta, Vertiba> vertibas(const QDate& diena) const;
    // The last purchase price without VAT in the department at the close of a day: the newest
    // receipt's price after its discount, unless a transfer in dated after it is newer; 0 without
    // either. Department 0: every department. With VAT: at the rate of the line it comes from.
    double pedejaCena(int prece, int nodala, const QDate& diena, bool arPvn = false) const;
    // The newest non-zero purchase price without VAT of the department's receipts and transfers in up
    // to the close of a day: of one day a receipt before a transfer, the newest line first.
    double jaunakaCena(int prece, int nodala, const QDate& diena) const;
    // The sum of one kind of movement over [no, lidz], by goods and department (unsigned).
    std::map<Vieta, double> apgrozijums(char veids, const QDate& no, const QDate& lidz) const;

    std::vector<Kustiba> kustibas;
    std::map<Vieta, std::map<QDate, double>> akti;          // counted quantity per act day
    std::map<Vieta, std::map<QDate, Vertiba>> aktuVertibas; // the counted lines' value per act day
    std::vector<int> preces, nodalas;

    // A waybill's total from its lines: the sum without VAT and the VAT each rounded to cents, then
    // their sum; side 1 receiving, 2 sales.
    struct Pavadzime {
        int isn, klients, puse;
        QDate datums;
        double summa;
    };
    std::vector<Pavadzime> pavadzimes;
    // Every sales line: client, day and quantity.
    struct Pardots {
        int klients;
        QDate diena;
        double daudzums;
        int prece;
        double iepirkts, realizets; // the line's cost and its sales amount without VAT
        int nodala = 0;
        bool apstiprinats = true; // its waybill is not flagged 'T'
    };
    std::vector<Pardots> pardots;
    std::map<std::pair<int, int>, double> apmaksats; // linked per (side, waybill)
    std::map<std::pair<int, int>, double> samaksats; // paid in all per (side, client)
};

class Firma : public BibliotekasVide {
protected:
    void SetUp() override;
    // 3 months from 01.01.2026, 5 departments, 500 goods, 200 clients; every document kind written
    // through its writer.
    void generet();

    // The days the figures are compared at: the stock-taking days, when a day's movements and its
    // count meet.
    const QList<QDate>& datumi() const { return dienas; }
    // The demonstration firm instead: its own departments, goods and clients; its stock-taking days and
    // last document day (three at most), its months.
    void demonstracija();
    // Every tenth goods item.
    QList<int> izlase() const;
    // Each document print form's totals, in figures and in words, against the recount of the newest
    // document of its kind (tests/saskana/DrukasFormuKopsummas.cpp). Last in a test: it fills in what
    // two forms print that the firm leaves empty.
    void drukasFormuKopsummas();

    QList<int> nodalas, preces, klienti, piegadataji;
    // The first sale price (with VAT) of each goods item as the firm set it: on its card, then by its
    // repricing and its promotion.
    std::map<int, double> pardCenas;
    QList<QDate> dienas;
    QList<std::pair<QDate, QDate>> periodi; // the months compared
    bool demo = false;
    QRandomGenerator rng{20260101};

private:
    void sanemsana(int nodala, const QDate& d, const QList<int>& kas, bool sakums);
    void pardosana(int nodala, const QDate& d);
    void parvietosana(int no, int uz, const QDate& d);
    void atgriezsana(int nodala, const QDate& d);
    void akts(int nodala, const QDate& d);
    // A payment of a client or supplier, spread over its unpaid waybills oldest first.
    void maksajums(int klients, int puse, double summa, const QDate& d);
    // A repricing act of twenty goods of the department, their first price up by a tenth.
    void parcenosana(int nodala, const QDate& d);
    // A promotion of ten goods of the department from the day on, a fifth off, put in force.
    void akcija(int nodala, const QDate& no);
    // A buyer's order of three lines, made into its sales waybill.
    void pasutijums(int nodala, const QDate& d);
    // A bank statement of buyers paying their oldest unpaid waybill, read and booked by its import.
    void izraksts(const QDate& d);
    // Empty discounts and VAT rates on part of the lines written.
    void nekartigi();
    QList<int> nodalasPreces(int nodala) const;
    int numurs = 0;
};

// "1.000" for a quantity, so a mismatch reads at once.
QString teksts(double v);

// The firm with a clerk at its main window: a window opened through the main menu with the mouse,
// every question and dialog answered by the script of `klerks`; the windows go with the test.
class LoguFirma : public Firma {
protected:
    void TearDown() override;
    QWidget* atvertLogu(const QStringList& cels);
    template <class T> T* atvert(const QStringList& cels) { return dynamic_cast<T*>(atvertLogu(cels)); }

    testlib::TempDir tmp;
    std::unique_ptr<testlib::WindowDriver> klerks;
    std::unique_ptr<TMainForm> forma;
};

} // namespace saskana
