#pragma once
// Small helpers the cash-register tests share.
#include "platform/db/Query.h"
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace kasestest {

// "account:sum" of the waybill's payments in the order they were made
inline QStringList Maksajumi(db::Connection& c, int pavadzime) {
    QStringList r;
    db::Query q(c,
                QStringLiteral("SELECT A.ISAPMAKSVEIDS, L.SUMMA FROM O_APMPAV L JOIN O_APMAKS A ON A.ISN = "
                               "L.ISAPMAKS WHERE L.ISPAVADZ = :P ORDER BY L.ISN"));
    q.setParam(u"P", pavadzime);
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1:%2").arg(q.field(0).asInt()).arg(q.field(1).asDouble());
    return r;
}

// Writes a file of the folder; a script ("#!") is made executable. Its path.
inline QString RakstitFailu(const QString& mape, const char* vards, const QByteArray& saturs) {
    const QString p = QDir(mape).filePath(QString::fromLatin1(vards));
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(saturs);
    f.close();
    if (saturs.startsWith("#!")) f.setPermissions(f.permissions() | QFile::ExeOwner);
    return p;
}

} // namespace kasestest
