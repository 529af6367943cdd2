#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"
#include "reports/waybills/PrecuNorekins.h"

#include <utility>
#include <vector>

// The page header of the settlement's reports (made by AtskaitesLapasGalva) with the firm's registration
// number and legal address.
void NorekinaLapasGalva(const TDrukasForma& forma, rep::Band& galva);

// What the document reports of the settlement of goods share: one line per document of the period with
// its values, the firm's registration number and legal address in the page header, a summary of the
// printed lines whose printed totals the form keeps, one workbook row per printed line, and the documents
// dated before the period added with their sign to the settlement the composite hands (none: the form
// alone adds nowhere). A user who may not see purchase prices sees "---" for them and gets them empty in
// the workbook; the totals kept are the real ones.
class TPavPrNorDokuments : public TPavadzimjuAtskaite {
public:
    TPavPrNorDokuments(db::Connection& db, const QString& name, const QString& caption, const QString& fails);

    TPrecuNorekins* Norekins = nullptr;
    // Value the documents from their lines at the goods cards' VAT rates (receipts and sales).
    bool PVNNoKartinas = false;
    // The totals of the last printed summary, as printed.
    NorekinaSummas Summas;

protected:
    static constexpr int TikaiSumma = 9;
    enum class Veids { Teksts, Datums, Iepirkuma, Pardosanas };
    struct Kolonna {
        const char* virsraksts;
        const char* lauks;
        double platums;
        Veids veids = Veids::Teksts;
        // which of the four kept totals the column's sum is (0 to 3), TikaiSumma: summed but not kept, none
        // below 0
        int kopsumma = -1;
        // the workbook column and the field it takes (the printed one unless named)
        const char* eksports = nullptr;
        const char* eksportaLauks = nullptr;
    };
    // The title band's selection captions, the column header, the detail and the summary "Kopā :".
    void Izkartot(const std::vector<std::pair<const char*, const char*>>& atlases,
                  const std::vector<Kolonna>& kolonnas, double galvasAugstums = 10);
    // The rows the query reads before the period (returns, repricing): not printed, and their values
    // added to the settlement's opening as they are.
    void IeprieksejieUzAtlikumu(const char* datumaLauks);

    bool SavaOpcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Sagatavot() override;
    // The opening contributions of the run, read in the run's snapshot.
    virtual void Atlikums() {}
    QString EksportaFails() const override { return m_fails; }
    void EksportaKolonnas(TExcelExport& x) override;
    void EksportaRinda(TExcelExport& x) override;

    // The aggregate row (IEPBEZ, IEPAR, PARDBEZ, PARDAR) of `sql` in the run's snapshot, each rounded to
    // cents; zeros for no rows.
    NorekinaSummas Summet(const QString& sql, const db::Params& parametri);
    // " AND " and the department, client, client-group and agent conditions on a document table.
    QString Atlase(const QString& tabula, db::Params& parametri) const;
    // DATNO and DATLIDZ, and DAT_NO for the opening statements.
    static void Periods(db::Params& p, const QDate& no, const QDate& lidz);

private:
    std::vector<Kolonna> m_kolonnas;
    QString m_fails;
};
