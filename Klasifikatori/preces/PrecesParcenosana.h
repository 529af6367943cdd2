#pragma once
#include <QString>
#include <functional>

struct Lietotajs;
struct FirmasIestatijumi;

namespace db {
class Connection;
}

// The answers of the repricing question, and those that stand for the rest of one price save.
enum class ParcenosanasAtbilde {
    Parcenot,
    Neparcenot,
    ParcenotVisas,
    NeparcenotNevienu,
    TikaiSanemsanasNodala,
    TikaiNodalasCenu
};
struct ParcenosanasStavoklis {
    bool visas = false, nevienu = false, tikaiSanemsanas = false, tikaiNodalasCenu = false;
    QString veids; // the act kind chosen last
    void notirit() { visas = nevienu = tikaiSanemsanas = tikaiNodalasCenu = false; }
};
// Asks about one department: the two label texts; the answer and the act kind chosen.
using ParcenosanasJautajums =
    std::function<ParcenosanasAtbilde(const QString& teksts1, const QString& teksts2, QString& veids)>;

// Records a changed sale price n of a goods item as repricing lines, one per department that holds
// stock of it (or carries it in its assortment) and is accepted: each line goes into that day's act
// of the department and kind, committed on its own. Off unless N_ISI.ISIAUTPARC is "T". The
// departments are those of `nodalas` ("5,7"; empty: all). Returns the number of lines written.
int VeidotParcenosanasAktu(db::Connection& c, qint64 prece, int cenasNr, double jaunaCena, double vecaCena,
                           const QString& nodalas, qint64 pirmaAtlikumaNodala, ParcenosanasStavoklis& st,
                           const ParcenosanasJautajums& jautat, const Lietotajs& lietotajs,
                           const FirmasIestatijumi& firma);
