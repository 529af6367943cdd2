#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <QHash>

// How the price lists report a query that cannot be opened: "Kļūda:" and the error into the error
// log, tagged with the form's class.
void CenuLapasKluda(const TDrukasForma& forma, const QString& kluda);

// The columns the price lists' conditions may name: departments on the current stock, goods groups,
// suppliers and goods on the goods item.
db::ColumnList CenuLapasKolonnas();

// The family of one-price price lists: the goods' current sale price of one number (1 to 16, kept
// with VAT), all goods with a goods group or only those in stock in the chosen departments, by goods
// group. A price number outside 1 to 16 is reported and builds no query; a query that cannot be
// opened is reported through the error log as "Kļūda:" and the run goes on without rows.
class TPrCenuLapa : public TPrAtskaite {
public:
    // As typed in the hub's field: blanks around are allowed.
    QString CenasNr = QStringLiteral("1");
    bool TikaiArAtlikumiem = false;
    // Today for the price-list validity; the calendar's date when empty.
    QDate Sodiena;

    // 1 to 16, or 0 when the text is no such whole number.
    static int CenasNumurs(const QString& teksts);

protected:
    TPrCenuLapa(db::Connection& db, const QString& name, const QString& caption);

    // The columns after "SELECT [DISTINCT] N_KLPREC.ISN ISPRECE, N_PRGRUP.GNOS GRUPA,
    // N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, " for the price column `cena`.
    virtual QString IzvelesSaraksts(const QString& cena) const = 0;
    // The order after the optional supplier: goods name for sort choice 1, else article.
    virtual QString Kartot() const;
    // The stock choice applies (the picture list lists every goods item).
    virtual bool ArAtlikumuIzveli() const { return true; }
    // The price column's number: the typed one unless the form reads price lists.
    virtual int KolonnasNr() const { return m_cenasNr; }
    // Joins N_KLIENT for the supplier's name.
    virtual bool ArPiegadatajuSavienojumu() const { return false; }
    // The departments' condition: the picture list takes none.
    virtual bool ArNodalam() const { return true; }

    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return Kartot(); }
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void VaicajumaKluda(const QString& kluda) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

    int m_cenasNr = 0;
    QDate sodiena() const;

private:
    QString m_sql;
    db::Params m_params;
};
