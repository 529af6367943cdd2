#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/ui/Busy.h"
#include <QByteArray>
#include <QStringList>
#include <vector>

struct Lietotajs;

// One extra grid column of a kind: field, title and width (0 keeps the width it has).
struct KlasifikatoraKolonna {
    QString lauks, virsraksts;
    int platums = 0;
};

// The card a kind opens: the generic name card or one of its own.
enum class KartesVeids { Nosaukums, Sertifikats, Banka, Masina, Atlaide, PapildGrupa3 };

// One simple classifier table as the list shows it.
struct KlasifikatoraVeids {
    QString tabula;
    QStringList kodi; // rights codes of its callers, the first one the menu's
    QString virsraksts;
    std::vector<KlasifikatoraKolonna> kolonnas;
    KartesVeids karte = KartesVeids::Nosaukums;
    RakstitajaVeids tiesibas = RakstitajaVeids::Bankas; // whose right guards the rows
};

const std::vector<KlasifikatoraVeids>& KlasifikatoruVeidi();
// The kind of a table of the list; core::Error for a table the list does not serve.
const KlasifikatoraVeids& VeidsPecTabulas(const QString& tabula);
// The same, or null for a table the list does not serve (none chosen yet).
const KlasifikatoraVeids* AtrastVeiduPecTabulas(const QString& tabula);
// The table that a picker's kind names: a table of the list, or a rights code of one.
QString TabulaPecVeida(const QString& veids);

inline constexpr int KlasifikatoraLapa = 30000;

// The list's narrowing, kept for the one table it was made for.
struct KlasifikatoraFiltrs {
    enum Veids { Nav, Satur, SakasAr };
    Veids veids = Nav;
    QString teksts;
    bool tukss() const { return veids == Nav; }
};

// "Ieraksti 1-30000" for page 1.
QString LapasEtikete(int lapa);
// The statement of one page ordered by `kartiba` (a grid field of the kind, else GNOS); the filter's
// text goes into `p`.
QString KlasifikatoraLapasSql(const QString& tabula, int lapa, const KlasifikatoraFiltrs& f,
                              const QString& kartiba, db::Params& p);
// The filter a typed text makes: vehicles by plate, name, code or driver; certificates by the start
// of the name when one begins so; no filter for other tables.
KlasifikatoraFiltrs KlasifikatoraMeklesanasFiltrs(db::Connection& c, const QString& tabula,
                                                  const QString& teksts);

// The first ten clients (by name) whose bank is `banka`.
QStringList BankasKlienti(db::Connection& c, qint64 banka);
// Deletes the row with its log row, after the rows that refer to it are checked: core::Error with the
// refusal's text when another table still holds it or the database refuses; TiesibuAtteikums, before
// anything is read, unless the user may delete rows of the table's kind.
void DzestKlasifikatoru(db::Connection& c, const Lietotajs& l, const QString& tabula, qint64 isn,
                        const QString& nosaukums);

// The Omniva parcel-terminal list: a header line, then "code;\"name\";…;country" lines.
struct PakomatuRezultats {
    int ievietoti = 0, atjaunoti = 0, izlaisti = 0;
};
// Updates the terminals by code or inserts them, all or none; an updated terminal keeps its entry stamp.
// A file whose header is not the list's own ("ZIP;NAME;TYPE;A0_NAME…"), or with a value longer than
// its column, throws core::Error naming the line and writes nothing. `progress` ticks per terminal;
// a stop (core::Cancelled) writes nothing either.
PakomatuRezultats PakomatiNoCSV(db::Connection& c, const QByteArray& saturs, const Lietotajs& l,
                                ui::IProgress& progress = ui::noProgress());
struct Pakomats {
    QString kods, nosaukums, valsts; // the name without its enclosing quotes
};
// The list's lines with a code, as the import reads them (refusing as above); `izlaisti` counts the
// other non-blank lines.
std::vector<Pakomats> PakomatuRindas(const QByteArray& saturs, int& izlaisti);
// The file's text: by its byte-order mark, else code page 1257.
QString TekstsNoFaila(const QByteArray& saturs);
