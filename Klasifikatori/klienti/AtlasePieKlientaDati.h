#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <vector>

// One item of a client checklist: the row's key (0 for users, who are kept by name), the text
// shown and whether the stored list holds it.
struct AtlasesVienums {
    qint64 atslega = 0;
    QString teksts;
    bool atzimets = false;
};

// Entries of a comma-terminated list: the text before each comma (text after the last is none).
QStringList KomatuSarakstaIeraksti(const QString& saraksts);

// Agents by name, ticked when a whole-number entry of the list equals the key.
std::vector<AtlasesVienums> AgentuAtlase(db::Connection& c, const QString& saraksts);
// Users by shown (decoded) name, ticked when an entry equals the name exactly.
std::vector<AtlasesVienums> LietotajuAtlase(db::Connection& c, const QString& saraksts);
// The goods groups of the goods the client delivered, ticked when "|key|" is in the list.
std::vector<AtlasesVienums> KlientaPrecuGrupuAtlase(db::Connection& c, qint64 klients,
                                                    const QString& saraksts);
// Every goods group, ticked when a whole-number entry equals the key.
std::vector<AtlasesVienums> PrecuGrupuAtlase(db::Connection& c, const QString& saraksts);

// The stored texts built from the ticked items, in list order.
QString KomatuSarakstsNoAtslegam(const std::vector<AtlasesVienums>& vienumi);
QString KomatuSarakstsNoTekstiem(const std::vector<AtlasesVienums>& vienumi);
QString SvitruSarakstsNoAtslegam(const std::vector<AtlasesVienums>& vienumi);
