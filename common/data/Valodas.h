#pragma once
#include "platform/db/Value.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// What the translation of texts takes from the session: the connection the texts are read on, the one
// missing texts are added on (each committing by itself), the user's language, the user written on the
// rows added, and whether the database is UTF-8 (texts in another alphabet need it). The session sets it
// when it connects, when the language is chosen and at sign-in; before that, and once the session
// lets its connection go, every text stays Latvian and nothing is added.
void UzstaditTulkosanu(db::Connection& lasit, db::Connection& pievienot, const QString& valoda,
                       const QString& lietotajs, bool utf8);
void NotiritTulkosanu();
// Clears the translation when it reads or adds on `c`: whoever lets a connection go calls it first.
void AtlaistTulkosanu(const db::Connection& c);
// The language texts are translated to: "LV" while no session set one.
QString TulkosanasValoda();

// The wording of a Latvian text in the user's language, from N_VALODAS; a text
// without a row gets one with its Latvian wording.
QString TranslateLine(const QString& formName, const QString& key, const QString& latvianText);
// A sentence with values (a number, a file, a name): the lookup sees the whole sentence with its
// places %1, %2, …, so a translation may put them where its language wants them; the values go in
// after the translation, in one pass, so a value that itself holds "%2" is left as it is.
//   TranslateLine("Sortiments", "Eksports1", "Eksporta fails %1 izveidots !!!", {cels})
QString TranslateLine(const QString& formName, const QString& key, const QString& latvianText,
                      const QStringList& values);
// The places %1…%99 of `text` filled with `values` in one pass; a place without a value stays.
QString FillPlaces(const QString& text, const QStringList& values);
// What the clerk is told, in the login's language, after a stop of an import that keeps its rows in
// batches: the running batch was undone, `kept` rows of the batches before it stay.
QString PartrauktsSaglabatas(int kept);

// The pieces a window's translation (common/logi/TulkotLogu.h) is built from.
struct ValodasRinda {
    int isn = 0;
    QString lv, lvLong, en, ru;
};
// Translation works only when the session set it, on a UTF-8 database.
bool TulkosanaIeslegta();
// The rows of a form's key; with alsoByText also the rows of that Latvian text.
std::vector<ValodasRinda> ValodasRindas(const QString& form, const QString& key, const QString& lv,
                                        bool alsoByText);
// The row's wording in the user's language; `items` picks LV_LONG for Latvian radio items.
QString ValodasTeksts(const ValodasRinda& r, bool items);
// Adds a text row on the translation's self-committing connection; a failure is reported, not thrown.
// While a ValodasRinduKrajums stands, the rows wait and go in together when the outermost one ends.
void PievienotValodasRindu(const char* tag, const QString& form, const QString& key, const QString& lv,
                           const db::Value& lvLong);
// A window's pass may meet dozens of texts without a row (a new version, a new firm); written one
// commit each, they cost a disk flush apiece at the first sign-in in another language.
class ValodasRinduKrajums {
public:
    ValodasRinduKrajums();
    ~ValodasRinduKrajums();
    ValodasRinduKrajums(const ValodasRinduKrajums&) = delete;
    ValodasRinduKrajums& operator=(const ValodasRinduKrajums&) = delete;
};
