#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <utility>
#include <vector>

namespace rakstitaji {

// Header totals of documents written line by line. While it lives, the totals triggers of the lines
// leave the headers of its transaction alone (the context variable ZOVADE_SUMMAS_VELAK), and
// Aprekinat(), called before the save is committed, runs each noted header's totals procedure once:
// summing a document's lines after each of its lines made a save quadratic in its lines. The totals
// are the procedure's own, so they are exactly what the triggers would have left.
//
//     db::SaveScope save(c);
//     rakstitaji::SummasVelak summas(c);
//     ... lines ...; summas.Pievienot(QStringLiteral("O_PRCOUT"), pavadzime);
//     summas.Aprekinat();
//     save.commit();
//
// One made while another lives on the same transaction keeps the variable set when it ends and
// computes only its own headers.
class SummasVelak {
public:
    explicit SummasVelak(db::Connection& c);
    ~SummasVelak();
    SummasVelak(const SummasVelak&) = delete;
    SummasVelak& operator=(const SummasVelak&) = delete;

    // Notes the header of lines written into `rinduTabula` (O_PRECE, O_PRCOUT, O_PARPRC, O_PASPRC, O_ATGPRC);
    // lines of other tables have no header totals and are ignored.
    void Pievienot(const QString& rinduTabula, int galva);
    // The header key column of the line table, empty when its header keeps no totals.
    static QString GalvasKolonna(const QString& rinduTabula);
    void Aprekinat();

private:
    void atlaist();
    db::Connection& m_c;
    // the variable lives in the transaction: a save that ends while it is set keeps it going
    db::Transaction::Hold m_turet;
    std::vector<std::pair<QString, int>> m_galvas; // totals procedure, header
    bool m_pieder = false;                         // this one set the variable and clears it
};

} // namespace rakstitaji
