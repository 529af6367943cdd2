#pragma once
#include "platform/db/Value.h"
#include <QString>
#include <vector>

// The wording of a Latvian text in the user's language, from N_VALODAS; a text
// without a row gets one with its Latvian wording.
QString TranslateLine(const QString& formName, const QString& key, const QString& latvianText);

// The pieces a window's translation (common/logi/TulkotLogu.h) is built from.
struct ValodasRinda {
    int isn = 0;
    QString lv, lvLong, en, ru;
};
// Translation works only on a UTF-8 database of an open data module.
bool TulkosanaIeslegta();
// The rows of a form's key; with alsoByText also the rows of that Latvian text.
std::vector<ValodasRinda> ValodasRindas(const QString& form, const QString& key, const QString& lv,
                                        bool alsoByText);
// The row's wording in the user's language; `items` picks LV_LONG for Latvian radio items.
QString ValodasTeksts(const ValodasRinda& r, bool items);
// Adds a text row through the self-committing connection; a failure is reported, not thrown.
void PievienotValodasRindu(const char* tag, const QString& form, const QString& key, const QString& lv,
                           const db::Value& lvLong);
