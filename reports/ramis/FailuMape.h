#pragma once
#include <QString>

// A hub's run that writes files the clerk keeps (a report's sheets, a file for an authority's system):
// without a report folder of the user's they would be working copies, gone at exit, so the clerk says
// where they go, and that folder is the report folder while the run lives. The user's own folder, or
// the one a run already set, stays as it is.
//   FailuMape mape(QStringLiteral("Mape, kurā saglabāt atskaites failus"));
//   if (!mape.izveleta()) return; // the question closed without a folder: nothing is run
class FailuMape {
public:
    explicit FailuMape(const QString& jautajums);
    ~FailuMape();
    FailuMape(const FailuMape&) = delete;
    FailuMape& operator=(const FailuMape&) = delete;
    bool izveleta() const { return m_izveleta; }

private:
    QString m_agrakais;
    bool m_izveleta = true;
};
