#pragma once
#include "reports/goods/frame/PrAtskaite.h"

#include <functional>
#include <vector>

// The frame of the client report forms: beyond the goods frame's conditions the client card's agent
// and key, the approval and agent-source flags, and a query the form builds whole before each run
// (every per-client figure summed by the database in one statement, so a year over every client
// reads each document once).
class TKlientuAtskaite : public TPrAtskaite {
public:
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
