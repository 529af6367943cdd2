#pragma once
#include "common/output/UzlimjuDati.h"
#include "platform/db/DataSet.h"

// The template invoice's data of one order (`sqlSablons`): a row per line with the goods item, the
// order header, the line's derived prices and sums, and the department, client, agent and structural
// unit; its calculated fields carry the split-payment terms and the purchase values of each line.
void SagatavotSablonu(db::DataSet& sqlSablons);
void AtvertSablonu(db::DataSet& sqlSablons, int pasutijums);
// The calculated fields of the current row (the data set's onCalcFields).
void sqlSablonsCalcFields(db::DataSet& sqlSablons);

// The template print's data: the order's lines as the label and layout data read them (order lines
// with goods, header, client, agent, payment kind and department), in the lines grid's order after the
// register's check (what it refuses: the entry order); a column or expression that these data lack
// gives the order by goods name, as does an empty order.
UzlimjuVaicajums SablonaVaicajums(db::Connection& c, const Lietotajs& l, int pasutijums,
                                  const QString& kartibaO_PRECE);
// Gives sqlSablons that statement and opens it; its calculated fields stay as SagatavotSablonu made them.
void AtvertSablonu(db::DataSet& sqlSablons, const UzlimjuVaicajums& v);

// What fills a template, by the file's extension in any case (never by a ".DOC" elsewhere in the path):
// a .qr2 layout through the designer, anything else through the word-processor filler, which fills
// .docx templates and refuses the rest with its own message.
enum class SablonaVeids { Word, Dizainers };
SablonaVeids SablonaFailaVeids(const QString& fails);
