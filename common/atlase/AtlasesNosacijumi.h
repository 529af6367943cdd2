#pragma once
#include "platform/db/Condition.h"
#include <QString>
#include <vector>

// One row of a selection list: its key and its name.
struct AtlasesRinda {
    qint64 isn = 0;
    QString gnos;
};

// What a reader made of a tree's or a grid's marks: the chosen keys, or, reversed, the keys of
// the list to leave out; and the readable text (at most 250 characters).
struct AtlasesIzvele {
    std::vector<qint64> atslegas;
    bool reverss = false;
    QString teksts;
    bool tukss() const { return atslegas.empty(); }
};

// The selected nodes of a tree, in the tree's order: every key, never a shortened form.
AtlasesIzvele KokaAtlase(const std::vector<AtlasesRinda>& iezimetie);

// A grid list: all its rows in list order and the marked rows' indexes in the grid's order.
// Every row marked gives "Atlasīti visi" and no keys (unless bezVisiem); more than half marked
// (at least two, one unmarked) gives the reversed list of the unmarked rows. tikaiIezimetie
// (a user who sees only part of the rows) always lists the marked keys: a reversed or empty
// condition would let in the rows hidden from the list.
AtlasesIzvele RezgaAtlase(const std::vector<AtlasesRinda>& rindas, const std::vector<int>& iezimetas,
                          bool bezVisiem, bool tikaiIezimetie = false);

// The condition on one column: nothing, "=" for one key, IN for several, NOT IN when reversed.
db::Condition AtlasesNosacijums(const QString& kolonna, const AtlasesIzvele& izvele);

// The results of the selection dialog: per dimension one condition per column on which reports
// filter it, and a readable text. Callers read them after the dialog has closed.
class TAtlasesRezultati {
public:
    virtual ~TAtlasesRezultati() = default;

    // The user's departments (the data module's key list); while not empty every department
    // condition is set to them. A list that is not all whole numbers is refused (core::Error).
    void IestatitLietotajaNodalas(const QString& lietotajaNodalas);

    // Each rewrites every field of its dimension from what the reader gave.
    void NodaluNosacijumi(const AtlasesIzvele& koks);
    void PrGrupuNosacijumi(const AtlasesIzvele& koks);
    void PapGrupuNosacijumi(int grupa, const AtlasesIzvele& izvele); // 1 tree, 2 and 3 grids
    void KlientuNosacijumi(const AtlasesIzvele& rezgis);
    void StrukturvienibuNosacijumi(const AtlasesIzvele& rezgis);
    void PrecuNosacijumi(const AtlasesIzvele& rezgis);
    void KlGrupuNosacijumi(const AtlasesIzvele& rezgis);
    void KlPapGrupuNosacijumi(const AtlasesIzvele& rezgis);
    void AgentuNosacijumi(const AtlasesIzvele& koks);
    void TikluNosacijumi(const AtlasesIzvele& koks);
    void MasinuNosacijumi(const AtlasesIzvele& rezgis);

    std::vector<qint64> LietotajaNodalas;

    db::Condition NodalaWhere, NodalaIsnWhere, NodalaPavoutWhere, NodalaPavadzWhere, NodalaNoWhere,
        NodalaUzWhere, NodalaApmaksWhere, NodalaAtgpavWhere, NodalaTekatlikWhere;
    db::Condition PrGrupaWhere, PrGrupaIsnWhere, PapGrupa1Where, PapGrupa2Where, PapGrupa3Where;
    db::Condition KlientsWhere, KlientsIsnWhere, KlientsPrWhere, KlientsPavoutWhere, KlientsAtgpavWhere;
    db::Condition KlStrvWhere, PreceWhere, PreceIsnWhere, KlGrupaWhere, KlPapGrupaWhere;
    db::Condition AgentsWhere, AgentsPavoutWhere, AgentsAtgpavWhere, AgentsApmaksWhere, AgentsKlientsWhere,
        AgentsPrcoutWhere, AgentsPavadzWhere, AgentsPaspavWhere, AgentsProcWhere;
    db::Condition TiklsKlientsWhere, TiklsStrvWhere, MasinaPavoutWhere, MasinaParpavWhere;

    QString NodaluTeksts, PrGrupuTeksts, PapGrupu1Teksts, PapGrupu2Teksts, PapGrupu3Teksts, KlientuTeksts,
        KlStrvTeksts, PrecuTeksts, KlGrupuTeksts, KlPapGrupuTeksts, AgentuTeksts, TikluTeksts, MasinuTeksts;

    std::vector<qint64> NodaluIsn;
    int NodaluSkaits = 0;

private:
    void nodaluLauki(const AtlasesIzvele& izvele);
};
