#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The six packaging materials in the order of their columns' suffixes (IEPAK_…, LIKME_…).
inline constexpr int IepakojumaMaterialuSkaits = 6;
inline constexpr const char* IepakojumaMaterialuSufiksi[IepakojumaMaterialuSkaits] = {
    "STIKLS", "PLASTMASA", "PET", "METALS", "PAPIRS_KOMPON", "KOKSNE"};
// The rates' option names, by material.
inline constexpr const char* IepakojumaLikmjuOpcijas[IepakojumaMaterialuSkaits] = {
    "LikmeStikls", "LikmePlastmasa", "LikmePet", "LikmeMetals", "LikmePapirsKompon", "LikmeKoksne"};

// What a packaging tax run counts: waybills of a kind (0 receipts, 1 sales, 2 both) dated in the
// period, the quantities from the goods items or from the waybills' headers, the rates of the run.
struct IepakojumaAtlase {
    QDate no, lidz;
    int veids = 0;
    bool noPavadzimes = false;
    std::array<double, IepakojumaMaterialuSkaits> likmes{};
    // Departments apply on the waybill; the others only to quantities taken from the goods items.
    db::Condition nodalas, grupas, preces, papild1, papild2, papild3;
};

// Per material: the material quantity and the tax (quantity × rate).
struct IepakojumaSummas {
    std::array<double, IepakojumaMaterialuSkaits> daudzums{}, summa{};
};

// The rates stored in N_ISI2, for a run the hub gave none.
std::array<double, IepakojumaMaterialuSkaits> SaglabatasIepakojumaLikmes(db::Connection& c,
                                                                         db::Transaction* tr = nullptr);

// The totals of the kinds asked for (both: receipts plus sales).
IepakojumaSummas IepakojumaKopsummas(db::Connection& c, const IepakojumaAtlase& a,
                                     db::Transaction* tr = nullptr);

// The per-goods statement: one row per goods item and kind (VEIDS 1 receipts, 2 sales; both kinds
// as UNION ALL, so equal rows both count) with PRECE, ARTIKULS, DAUDZUMS and per material
// IEPAK_SUMMA_<suffix> and IEPAK_<suffix>; its parameters go into `params`.
QString IepakojumaPrecuSql(const IepakojumaAtlase& a, db::Params& params);
