#include "styling/PictureFiles.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/BitmapFile.h"
#include "platform/Cp936.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"

QImage ReadPictureFile(const QString& path, QString* error) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > BitmapFile::MaxPixels) {
        if (error) *error = QStringLiteral("图片太大，无法使用");
        return QImage();
    }
    QImage picture = reader.read();
    if (picture.isNull() && error) *error = QStringLiteral("无法读取该图片文件");
    return picture;
}

QImage ReadPictureFileOrSay(const QString& path) {
    QString error;
    const QImage picture = ReadPictureFile(path, &error);
    if (picture.isNull())
        MessageBox(QStringLiteral("%1：%2").arg(error, QFileInfo(path).fileName()), MsgButtons::OK, MsgIcon::Exclamation,
                   QStringLiteral("提示"));
    return picture;
}

QString AskPictureFile(QWidget* owner, const QString& title, const QString& initDir) {
    DialogRequest request;
    request.kind = DialogRequest::Kind::Open;
    request.owner = owner;
    request.title = title;
    request.initDir = initDir;
    request.filters = PictureFileFilter();
    request.flags = 526340;
    const DialogAnswer answer = Desktop::Current().AskDialog(request);
    return answer.accepted ? answer.path : QString();
}

const std::vector<std::pair<QString, QString>>& PictureFileFilter() {
    static const std::vector<std::pair<QString, QString>> kFilter = {
        {QStringLiteral("所有图片文件"), QStringLiteral("*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur")},
        {QStringLiteral("位图(*.bmp;*.dib)"), QStringLiteral("*.bmp;*.dib")},
        {QStringLiteral("GIF图像(*.gif)"), QStringLiteral("*.gif")},
        {QStringLiteral("JPEG图像(*.jpg)"), QStringLiteral("*.jpg")},
        {QStringLiteral("元文件(*.wmf;*.emf)"), QStringLiteral("*.wmf;*.emf")},
        {QStringLiteral("图标文件(*.ico;*.cur)"), QStringLiteral("*.ico;*.cur")},
        {QStringLiteral("所有文件(*.*)"), QStringLiteral("*.*")},
    };
    return kFilter;
}

QUrl ImageSearchQueryUrl(const QString& query) {
    return QUrl(QStringLiteral("https://image.baidu.com/i?") + query, QUrl::StrictMode);
}

QUrl ImageSearchUrl(const QString& searchWord) {
    return ImageSearchQueryUrl(QStringLiteral("tn=baiduimage&ct=201326592&cl=2&lm=-1&pv=&word=") +
                               Cp936::PercentEncode(searchWord) + QStringLiteral("&z=0"));
}
