#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The department filter of the automatic checks: department keys, or every department but them.
struct AkcijuNodaluFiltrs {
    std::vector<qint64> atslegas;
    bool apgriezts = false;
    bool tukss() const { return atslegas.empty(); }
};
// The stored text " ISNODALA IN(…) " or " ISNODALA NOT IN(…) " with integer keys (empty: all
// departments); nullopt for any other text.
std::optional<AkcijuNodaluFiltrs> LasitAkcijuNodaluFiltru(const QString& teksts);
QString AkcijuNodaluFiltraTeksts(const AkcijuNodaluFiltrs& f);

// Puts promotions into force and takes them out through repricing acts, and turns department and
// purchase-price special prices into acts. Each promotion's start or end is one unit: it is
// claimed by its mark first, so a run of another workstation passes over it; a failure rolls that
// promotion back and reaches the caller, ending the run. Each write is refused (TiesibuAtteikums)
// before it starts unless `lietotajs` may run the automatic repricing.
class AkcijuParcenosana {
public:
    // The acts are written in the name of `lietotajs`, with the settings of `firma`.
    AkcijuParcenosana(db::Connection& c, Lietotajs lietotajs, FirmasIestatijumi firma, const QDate& sodien,
                      std::function<void(const QString&)> zina);

    AkcijuNodaluFiltrs Filtrs;
    bool MainitNedotAtladi = false;

    void ParbauditPardosanasCenas();
    void ParbauditIepirkumaCenas();
    void ParbauditSpecCenas();
    void ParbauditSpecCenuIepCenas();

    // Mode 1 sale-price start, 2 sale-price end, 3 purchase-price start, 4 purchase-price end.
    // False when another workstation had taken it.
    bool ParcenotAkciju(int akcija, int rezims);
    void VeidotAkcijuNoSpecCenas(int specCena);
    void ParcenotIepCenuMainai(int specCena);
    void MainitNedotAtlaidi(int prece, int cenasNr, const QString& vertiba);

private:
    QString filtraSql(const QString& kolonna) const;
    // The keys in the first column of a selection whose :T is the day of the run.
    std::vector<int> atslegas(const QString& sql) const;
    void parbaudit(int sakumaRezims, const QString& beiguTeksts, const QString& sakumuTeksts);
    db::Connection& m_c;
    Lietotajs m_lietotajs;
    FirmasIestatijumi m_firma;
    QDate m_sodien;
    std::function<void(const QString&)> m_zina;
};
