#pragma once
#include "reports/ramis/PrAtskaite.h"

// What the registers of issued waybills share over the report frame: the approval choice, the agents'
// conditions on a return and on a goods line beside the waybill's, the title band of the five standard
// selection captions, and a query the form builds whole (its parts may each carry the conditions, with
// parameters of their own).
class TPavadzimjuAtskaite : public TPrAtskaite {
public:
    TPavadzimjuAtskaite(db::Connection& db, const QString& name, const QString& caption);

    int Apstiprinasana = 0;
    db::Condition AtgrAgentuWhere, PrecAgentuWhere;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    // The whole statement of the run, its ORDER BY included, and its selection parameters.
    virtual QString VeidotVaicajumu(db::Params& parametri) const = 0;

    void PirmsVaicajuma() final;
    QString BazesSql() const final { return m_sql; }
    db::ColumnList Kolonnas() const final { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const final { return {}; }
    QString OrderBy(int) const final { return {}; }
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    // Options beyond the approval.
    virtual bool SavaOpcija(const QString&, const QVariant&) { return false; }

    // " AND " and the conditions on the columns of a document table (O_PAVOUT or O_ATGPAV) and its client,
    // their values bound under `prefikss` into `parametri`; nothing when all are empty.
    static QString AtlasesAste(const std::vector<const db::Condition*>& nosacijumi, const QString& tabula,
                               const QString& prefikss, db::Params& parametri);
    // The columns of those conditions on a document table and its client.
    static db::ColumnList DokumentaKolonnas(const QString& tabula);
    static QString AtlasesAste(const std::vector<const db::Condition*>& nosacijumi,
                               const db::ColumnList& kolonnas, const QString& prefikss,
                               db::Params& parametri);
    // The five standard selection captions of the title band, with a bold line after them when named.
    void StandartaAtlasesJosla(const char* beigas = nullptr);
    // The page header across a landscape page.
    void AinavasGalva();

private:
    QString m_sql;
    db::Params m_parametri;
};
