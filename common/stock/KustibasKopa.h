#pragma once
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// While it lives, the lines' ledger triggers leave the lines written on the connection's shared
// transaction alone (the context variable ZOVADE_KUSTIBAS_KOPA) and the job writes their ledger rows and
// sums itself, a few statements for a whole lot: each line re-deriving its own rows and writing its own sum
// rows made the data reduction and a goods merge take minutes at a firm's size. Made after the unit's save
// scope, inside it, so it clears the variable before the scope ends; the sums are folded by the job's
// KustibuSummasSalocitVelak as those the triggers write.
//
//     db::SaveScope save(c);
//     KustibasKopa kopa(c);
//     kopa.DzestDokumentuKustibas(QStringLiteral("O_PRCOUT"), galvas);
//     ... DELETE the lines and headers ...
//     save.commit();
class KustibasKopa {
public:
    explicit KustibasKopa(db::Connection& c);
    ~KustibasKopa();
    KustibasKopa(const KustibasKopa&) = delete;
    KustibasKopa& operator=(const KustibasKopa&) = delete;

    // Whether the lines of `rinduTabula` have ledger rows.
    static bool IrKustibuTabula(const QString& rinduTabula);
    // Takes the ledger rows of the lines of `rinduTabula` under the headers `galvas` out of the month and
    // year sums and deletes them, before those lines are deleted. Other line tables: nothing.
    void DzestDokumentuKustibas(const QString& rinduTabula, const std::vector<qint64>& galvas);
    // Moves the ledger rows of goods `no` and its sums to goods `uz`, before their lines of the ledger's
    // kinds 1-6 are moved. A count's row takes its value from the goods' VAT rate, so the counted lines are
    // moved outside the hold, by their triggers.
    void ParvietotPreci(int no, int uz);

private:
    void iestatit(const char* mainigais, bool ieslegts);
    db::Connection& m_c;
    bool m_pieder = false;
    bool m_parbuve = false; // the ledger's sums trigger is standing aside
};
