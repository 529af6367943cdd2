#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

namespace db {
class DataSet;
class MemTable;
} // namespace db

// One supplier article of the feed list, as a reader made it and the save writes it.
struct PiegadesIeraksts {
    QString ARTIKULS, ARTIKULS3, ARTIKULS4, ARTIKULS5, GNOS, GNOS2;
    QString FIELD1, FIELD2, FIELD3;
    QString FIELD7, FIELD8, FIELD9, FIELD10, FIELD11, FIELD12, FIELD13, FIELD14;
    double BRUTOSVARS = 0;
    double PARDCENA1 = 0;
    int ISPRKLIENT = 0;
    QDateTime EDITDAT, IEVDAT;
    QString EDITKODS, IEVKODS;
    QString PrecuGrupa, BrandName;
    double NetPrice = 0;
    QString Sezona, ArticleText, MainGroupId, MainGroupName;
    double Atlikums = 0;
    QString ImageId;
    QString IrKlasifikatora;
};

// The feed list's record layout, in its fixed order, on a closed table.
void DefinetSarakstu(db::MemTable& t);
// Appends and posts one record; texts are cut to their fields' widths.
void PievienotIerakstu(db::DataSet& t, const PiegadesIeraksts& r);
// Every record of the list, from its first.
std::vector<PiegadesIeraksts> LasitSarakstu(db::DataSet& t);
