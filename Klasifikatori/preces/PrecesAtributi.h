#pragma once
#include <QString>
#include <QStringList>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}

// The web shop's attributes and options of goods (O_ATRIBUTI).

// One group of N_ISI2.WWW_ATRIBOPCIJAS_LIST ("|name:id|name:id|").
struct AtributuGrupa {
    QString nosaukums, id;
};
// The groups in list order; an entry that no "|" closes is not read.
std::vector<AtributuGrupa> AtributuGrupas(const QString& saraksts);
// The chooser's item: the name padded to 52, " | ", the id padded to 5.
QString AtributuGrupasTeksts(const AtributuGrupa& g);
// The id of a chooser's text: after its first "|" (the whole text without one), trimmed.
QString AtributuGrupasId(const QString& teksts);
// The name of the group `id` as the list shows it: the text before the first ":id|", after its last
// "|"; empty when the list does not hold the id.
QString AtributuGrupasNosaukums(const QString& saraksts, const QString& id);
QString AtributuGrupuSaraksts(db::Connection& c);

struct AtributaRinda {
    qint64 isn = 0;
    QString grupasId, gnos;
    QString vertibas[5];
    int atributsOpcija = 0; // 0 attribute, 1 option
    bool obligats = false;
};
// The goods item's rows by group id, name and value.
std::vector<AtributaRinda> PrecesAtributi(db::Connection& c, qint64 prece);
// The names known over all goods, and the values of column k (1 to 5) known for a name, ascending.
QStringList AtributuNosaukumi(db::Connection& c);
QStringList AtributaVertibas(db::Connection& c, const QString& gnos, int k);

// Why the editor's row cannot be written (the message in Latvian), or empty.
enum class AtributaLauks { Nav, Grupa, Vertiba };
struct AtributaParbaude {
    QString zina;
    AtributaLauks fokuss = AtributaLauks::Nav;
};
AtributaParbaude ParbauditAtributu(qint64 prece, const AtributaRinda& r, bool jauns);
// Writes the editor's row for the goods item: a new row (jauns) or the row r.isn; the write and its
// log row as one unit. Returns the row's key; core::Error when a check refuses it.
qint64 SaglabatAtributu(db::Connection& c, qint64 prece, const AtributaRinda& r, bool jauns,
                        const Lietotajs& l);
// Deletes the row with its log row in the name of `lietotajs`, as one unit.
void DzestAtributu(db::Connection& c, qint64 atributs, const Lietotajs& l);

// The attribute memory text of the keys: " 5, 7".
QString AtributuAtmina(const std::vector<qint64>& atributi);
// Adds a copy of every remembered row still there to every goods item, as one unit; needs the goods
// edit right of `lietotajs`. Returns the rows added.
int KopetAtributus(db::Connection& c, const QString& atmina, const std::vector<qint64>& preces,
                   const Lietotajs& lietotajs);
