#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <array>

// Sold quantities as a cross table: one line per goods item, one column per client (or client and
// delivery address, or client structural unit) of the run, at most 21, a row total and column totals.
// The hub runs it once per block of its client list and, for the agent kinds, per agent.
class TPrRealizPreceKlientsTab2 : public TPrAtskaite {
public:
    explicit TPrRealizPreceKlientsTab2(db::Connection& db);

    static constexpr int KolonnuSkaits = 21;

    int Apstiprinasana = 0; // 0 all, 1 approved, 2 not approved waybills
    qint64 AgentaISN = 0;   // the run's agent; 0: no agent split
    // The run's clients (empty: no client restriction) and split values: structural-unit keys with
    // StrukturvDalijums, addresses with AdresuDalijums; both bound, never written into the text.
    QVariantList KlientuSaraksts, DalijumaSaraksts;
    bool StrukturvDalijums = false, AdresuDalijums = false;
    bool BezVirsrakstiem = false; // the client captions on the first page only
    // Which of the run's tables this is, of how many ("tabula 1 no 2, aģents …"), after the title;
    // empty when the run has one table.
    QString TabulasDala;

    rep::Band* hdKlienti = nullptr;
    rep::Band* bndGrupasBeigas = nullptr;
    rep::Group *QRGroup1 = nullptr, *QRGroup2 = nullptr;

    // The column query's text of the last run.
    const QString& KolonnuVaicajums() const { return m_kolonnuVaicajums; }

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int) const override;
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return {}; }

private:
    bool Dalijums() const { return StrukturvDalijums || AdresuDalijums; }
    // The client, split and approval terms both queries share, with their values bound by name.
    QString SarakstuNosacijumi() const;
    template <class Q> void SaistitSarakstus(Q& q) const;
    void VeidotKolonnas();
    void AtlasesRindas();

    // Each column's client (0: none) and split value (the unit's key as text, or the address), set anew
    // by every preparation.
    std::array<qint64, KolonnuSkaits> KolonnuKlienti{};
    std::array<QString, KolonnuSkaits> KolonnuAtslegas;
    bool PirmaGalva = false;
    QString m_kolonnuVaicajums;
    std::array<rep::Sum*, KolonnuSkaits> m_rinda{}, m_kopa{};
};
