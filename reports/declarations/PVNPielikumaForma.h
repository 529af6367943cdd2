#pragma once
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "reports/declarations/DeklaracijasFails.h"
#include "reports/declarations/EdsPvn.h"
#include "reports/declarations/PVN1Dati.h"
#include "reports/ramis/PrAtskaite.h"

#include <vector>

// What the three parts of the VAT return appendix PVN 1 share on paper: the landscape sheet with the
// appendix's head and the part's own title, numbered columns (some under a common caption), the total of
// the amount columns and the responsible person's line. A part reads its rows itself and writes its file
// at every run.
class TPVNPielikums : public TPrAtskaite {
public:
    struct Kolonna {
        const char *virsraksts, *lauks, *maska;
        double platums;
        Qt::Alignment lidzinajums;
        bool summet = false;
    };
    // `grupa`: the caption over the columns from `grupasSakums` on (none when empty).
    TPVNPielikums(db::Connection& db, const QString& name, const QString& dala,
                  const std::vector<Kolonna>& kolonnas,
                  const std::vector<std::pair<int, QString>>& grupas = {});

    int Apstiprinasana = 0;
    // The file of the last run; empty when it could not be written.
    QString XmlFails;

protected:
    void PirmsVaicajuma() override { NavVaicajuma = true; }
    QString BazesSql() const override { return {}; }
    db::ColumnList Kolonnas() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

    // The hub's period, approval choice and selection as every part reads its rows by them.
    PVN1Pieprasijums Pieprasijums() const;
    // The head's period and the firm's VAT number.
    void Galva(const EdsFirma& firma);
    // Writes the file by `rakstit` where the clerk takes it from after the program (the report folder,
    // else the system's temporary folder), telling the clerk where it is or why it could not be written.
    template <class F> void RakstitFailu(const QString& vards, F rakstit) {
        const QString cels = DeklaracijasCels(vards);
        XmlFails.clear();
        try {
            RakstitVeselu(cels, rakstit);
            XmlFails = cels;
            FailsIerakstits(cels);
        } catch (const core::Error& e) {
            FailaKluda(cels, e.message());
        }
    }
    void FailaKluda(const QString& cels, const QString& kluda);
    // The clerk is told where the file for the tax authority's system went: it is written at every run.
    void FailsIerakstits(const QString& cels);

    rep::MemRows m_rindas;
};
