#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>
#include <array>
#include <functional>
#include <optional>

// What the two goods-group limit reports share: the groups' limits texts ("103,1500|104,2000|", a
// limit per department at purchase prices without VAT) and their lookup, the approval caption and
// its bound conditions, the parent-group join, the stock turnover in days and the spreadsheet's
// twelve columns. Both print only group lines and totals, landscape, with the client line.
class TPrGrupuLimitiAtskaite : public TPrKrajumuAtskaite {
public:
    TPrGrupuLimitiAtskaite(db::Connection& db, const QString& name, const QString& caption);

    bool IepirkumaCenas() const override { return true; }

    // The limit of the entry whose department key is exactly `nodala`; 0 when there is none or its
    // amount reads as no number.
    static double GrupasLimits(const QString& teksts, int nodala);
    // Stock value `atlikums` held against sales `realizets` over `dienas` days; none without sales.
    static std::optional<double> ApgrozamibasDienas(int dienas, double atlikums, double realizets);

protected:
    QString NodalasKolonna() const override { return QStringLiteral("H.ISNODALA"); }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Parametri() override;
    void PirmsVaicajuma() override;
    QString EksportaFails() const override { return QStringLiteral("PrecuGrupuLimiti.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;

    // The selection's conditions as the form applies them, in order.
    virtual db::Condition Atlase() const = 0;
    // " AND …" of the selection with the departments on `nodala`.
    QString AtlasesSaite(const QString& nodala) const;
    // " AND …" of the approval choice on a document's NELEGALIZ or an act's NEAPSTIPR column; binds APST.
    QString ApstiprinasanasSaite(const QString& kolonna) const;
    // The joins from a group key (N_KLPREC's, or a grouped sub-select's) to its group and the group's
    // parent (the root group 1 for a top-level group).
    static QString GrupuSaites(const QString& grupa = QStringLiteral("N_KLPREC.ISPRGRUPA"));
    // The groups under their parents in the order the lines print (by the parent's code, name and
    // key, then the group's code, name and key), each as its rows begin: group name, code and key,
    // the parent's code and name, ISPARENT and the parent's key; a group's place among them by key.
    // Only groups whose parent exists, as GrupuSaites joins them.
    struct GrupuSaraksts {
        std::vector<std::vector<db::Value>> rindas;
        QHash<int, int> vieta;
    };
    GrupuSaraksts LasitGrupas();
    // The limits text of a group by key, read once per run.
    QString LimitaTeksts(int grupa) const { return m_limiti.value(grupa); }
    // Days of the period: the whole days from DatumsNo to DatumsLidz.
    int Dienas() const { return int(DatumsNo.daysTo(DatumsLidz)); }
    // The turnover cell's text in the mask; empty without sales.
    QString Apgrozamiba(double atlikums, double realizets, const char16_t* maska) const;
    // One spreadsheet row: a group line (the first nine columns) or a parent line (the last three).
    struct LimitaRinda {
        QString parentKods, parentNosaukums, kods, nosaukums, apgrozamiba;
        double realizets = 0, atlikums = 0, limits = 0, parentSumma = 0, parentLimits = 0;
        bool parentRinda = false;
    };
    // Writes the row; a refused row stops nothing.
    void Ierakstit(const LimitaRinda& r);
    // A column caption of the header band, bold and wrapped.
    rep::Element* Virsraksts(const QString& nosaukums, double x, double platums, const QString& teksts);

    // The five figure columns (sales, turnover, stock, limit, difference) at these places, mm.
    std::array<double, 5> SkX{}, SkPlatums{};
    // Their bold captions in the column header.
    void SkaitluVirsraksti();
    // A running sum of a field over the rows, reset after the group (none: the whole report).
    rep::Sum* Summa(const char* nosaukums, const char* lauks, rep::Group* g);
    // A line's five figures: the sums of sales and stock, the turnover in `apgrMaska`, the limit and
    // the stock above it.
    void SkaitluRinda(rep::Band* b, const QString& prefikss, rep::Sum* izr, rep::Sum* atl,
                      std::function<double()> limits, const char16_t* apgrMaska, const QString& limMaska,
                      bool trekns);

    rep::Element* lbApstiprin = nullptr;

private:
    QHash<int, QString> m_limiti;
};
