#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <functional>
#include <vector>

class KlientuTabula;

// The frame of the client report forms: beyond the goods frame's conditions the client card's agent
// and key, the approval and agent-source flags, and a query the form builds whole before each run
// (every per-client figure summed by the database in one statement, so a year over every client
// reads each document once).
class TKlientuAtskaite : public TPrAtskaite {
public:
    // Puts the rows read in the order an ascending ORDER BY of those columns (places in the row) gives
    // them on the database: an empty value first, texts by their characters' codes with trailing blanks
    // aside (as the client card's texts compare), numbers and dates by value; rows equal on every column
    // keep the order they came in. The engine's sort would carry every row, with its client's long
    // texts, through work files.
    static void KartotRindas(db::DataSet& ds, const std::vector<int>& kolonnas);
    TKlientuAtskaite(db::Connection& db, const QString& name, const QString& caption);

    db::Condition KlAgentuWhere, KlientuIsnWhere;
    bool TikaiApstiprinatas = false; // approved documents and payments only
    bool AgentiNoKartinas = false;   // the agent selection is the client card's agent
    bool TikaiBezOperacijam = false; // only buyers without documents in the period

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

    // The opening date of a client without one: every document after it counts.
    static inline const QString NullesDatums = QStringLiteral("CAST('30.12.1899' AS TIMESTAMP)");

protected:
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return m_orderBy; }
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

    // " AND " with the conditions on the columns of `kolonnas`, their values kept for the run.
    QString Un(std::initializer_list<const db::Condition*> nosacijumi, const db::ColumnList& kolonnas);
    // The client card's conditions: the card agent (when the agents come from it), the client and
    // the group, on the client table named `k`.
    QString KlientaNosacijumi(const QString& k);
    // The documents' conditions: the department and, unless the agents come from the card, the
    // document's agent, on the document table named `d`.
    QString DokumentaNosacijumi(const QString& d);
    // The condition that the client row N_KLIENT has a receiving or sales waybill, a return or a payment
    // dated before DatumsNo, of those `apstiprinasana` (the approval condition on the table named)
    // keeps and on the department selection: such a client keeps its group with its opening balance
    // although none of its documents prints. Each client's documents are reached through its own
    // index, the dates not offered as one (a range of all history would be read once per client).
    QString IrDokumentiPirms(const std::function<QString(const QString&)>& apstiprinasana);
    // The approved-only condition on a document table, empty when all count.
    QString Apstiprinatas(const QString& d) const;
    // The query's rows ready to print: a form lays a number field's empty or tiny value out as empty.
    static void TuksMazs(rep::Element* e, double robeza = 0.01);
    // A derived table of per-client sums of one document table, joined to N_KLIENT by `alias`: the
    // documents dated after each client's opening date (any when it has none) up to the end of
    // DatumsLidz, of the clients `klientuFiltrs` keeps (on K), approved only when asked and on the
    // documents' conditions. With `sadalit` each sum is split at DatumsNo into NAME_P (before) and NAME.
    struct Summesana {
        QString alias, tabula, datums;
        std::vector<std::pair<QString, QString>> summas; // name, expression over D
        QString pievienot;                               // further joins
        QString klientuFiltrs;
        bool sadalit = true;
    };
    QString Summas(const Summesana& s);
    // The payments of the clients `klientuFiltrs` keeps, summed by their account's kind: BANKA (bank or
    // none), KASE (cash) and CITS (any other), each split at DatumsNo.
    Summesana ApmaksasPaVeidiem(const QString& klientuFiltrs) const;
    // The settlement columns over the documents' sums PZ (KOPSUMMA, PVNSUMMA, BEZPVNSUMMA), the payments
    // by kind AP and the returns AG (KOPSUMMA): the opening balance SAK_ATLIK, the period's SANEMTSARPVN,
    // SANEMTSPVN, SUMMABEZPVN, BANKA, KASE, CITS, their total KOPAPMAKSA and ATGR.
    static QString NorekinaLauki();
    // The settlement query `x` (as X) with each row's closing balance BEIGUATLIKUMS = `beigas` over X,
    // and both the opening balance field `sak` and the closing one split into debt (>= 0) and
    // overpayment (< 0): SAKATLPARADS, SAKATLPARMAKSA, BEIGATLPARADS, BEIGATLPARMAKSA. `arX` and `arY`
    // add further columns over X and over the result Y.
    static QString AtlikumiSadaliti(const QString& x, const QString& sak, const QString& beigas,
                                    const QString& arX = {}, const QString& arY = {});
    // The settlement table of the summary forms from the opening balance to the closing one: the client
    // column, the opening balance as debt and overpayment under `sakVirs`, the sales with VAT, their VAT
    // and the sum without it, the payments by kind and their total, the returns and the closing balance
    // under `beiguVirs`; tiny balances print empty and the signed balances `sak` and BEIGUATLIKUMS are
    // summed under their debt columns.
    void NorekinaKolonnas(KlientuTabula& t, rep::Band* rinda, const char* klientaVirs,
                          const char* klientaLauks, const char* sakVirs, const char* sak,
                          const char* beiguVirs);
    // Whether the settlement row prints, numbering it when it does: not when the client had payments,
    // sales or returns and only clients without documents are asked (`bezOperacijam`), nor when
    // its payments, opening balance `sak`, sales and returns are all below a cent.
    bool DrukatNorekinaRindu(const char* sak, bool bezOperacijam);
    // The next line number, counted over the printed lines of the run.
    int RindasNr = 0;

    QString m_sql, m_orderBy;
    db::Params m_parametri;

private:
    int m_prefikss = 0;
};

// A column of a client report: caption, field, width and whether the summary (and group footer)
// sum it over the printed lines.
struct KlientuKolonna {
    const char* caption;
    const char* field;
    double width;
    bool sum = true;
};
