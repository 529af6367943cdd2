#pragma once
#include "reports/goods/IepakojumaDati.h"
#include "reports/ramis/PrAtskaite.h"

// What the two packaging tax forms share: the waybill kind, where the quantities come from and the
// six rates, which are inputs of the run (the hub hands over what its fields hold; a rate it does not
// hand over is the stored one). The forms write no setting; landscape, no stopwatch, no file.
class TPrIepakojumaForma : public TPrAtskaite {
public:
    int PavadzimjuVeids = 0;
    bool NoPavadzimes = false;
    std::array<std::optional<double>, IepakojumaMaterialuSkaits> Likmes;

    // The selection of the run: the members, with the stored rate in place of each one not given.
    IepakojumaAtlase Atlase(const std::array<double, IepakojumaMaterialuSkaits>& saglabatas) const;

protected:
    TPrIepakojumaForma(db::Connection& db, const QString& name, const QString& caption);

    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    // The label over the title: which waybills were counted.
    rep::Element* m_veidaEtikete = nullptr;
};
