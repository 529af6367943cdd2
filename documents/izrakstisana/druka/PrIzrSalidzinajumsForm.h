#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"

#include <QHash>
#include <QStringList>

// The check comparison of marked waybills ("Izrakstīšanas salīdzinājums"): each line's quantity beside
// the one counted by the handheld terminal and their difference, grouped by client; under each group
// the articles the terminal reported that no line of the group's waybills holds.
class TPrIzrSalidzinajums : public TIzrDrukasForma {
public:
    explicit TPrIzrSalidzinajums(db::Connection& db);

    // The waybills' keys, "(1,2,3) " or "1,2,3". Empty: no report.
    QString PavadzSaraksts;

    void QuickRep1BeforePrint() override;

private:
    QHash<QString, QStringList> m_neatrastie; // by client name, the not-found articles of its waybills
    rep::Element* m_memo = nullptr;
};

// The lines of a not-found list: cut at each line feed; an empty part between two feeds is an empty
// line, a feed at the end adds none.
QStringList NeatrastoRindas(QString teksts);
