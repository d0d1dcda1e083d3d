/*
 * Keeps one temporary recording file in the documents folder for the microphone test. init fixes
 * the path and deletes any file already there; startRecord hands out the path, stopRecord reads
 * the recorded bytes into memory and deletes the file, startPlayback writes those bytes back to
 * the same path, and stopPlayback deletes it again. Until init has set the path, every method does
 * nothing or returns an empty string.
 */
#include "services/wav_file_manager.h"

#include "app_context.h"
#include "platform/documents_folder.h"
#include "core/logger.h"

#include <QFile>
#include <QFileInfo>

WavFileManager& WavFileManager::instance() {
    return AppContext::current().single<WavFileManager>();
}

void WavFileManager::init() {
    if (!AppContext::current().hasService<DocumentsFolder>()) {
        // Without a documents folder there is nowhere to record: the microphone test then fails to start.
        logger().error(QStringLiteral("No documents folder for the temporary recording file"));
        return;
    }
    path_ =
        AppContext::current().service<DocumentsFolder>().path() + QLatin1Char('/') + QLatin1String(fileName);
    // Clears a file left at the path from an earlier run.
    stopPlayback();
}

QString WavFileManager::startRecord() const {
    // An empty string means there is no place to record.
    if (!path_) return {};
    logger().info(QStringLiteral("#### startRecord ") + *path_);
    return *path_;
}

void WavFileManager::stopRecord() {
    if (!path_) return;
    QFile file(*path_);
    if (!file.exists()) {
        logger().info(QStringLiteral("Recording file does not exist: ") + *path_);
        return;
    }
    logger().info(QStringLiteral("file size: %1 byte").arg(file.size()));
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(QStringLiteral("Error while reading/deleting file: ") + file.errorString());
        return;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        logger().error(QStringLiteral("Error while reading/deleting file: ") + file.errorString());
        return;
    }
    file.close();
    // The bytes are kept once the read succeeded, even if the delete below fails.
    recording_ = std::move(bytes);
    if (!file.remove()) {
        logger().error(QStringLiteral("Error while reading/deleting file: ") + file.errorString());
        return;
    }
    logger().info(QStringLiteral("Recording file read and deleted: ") + *path_);
}

QString WavFileManager::startPlayback() const {
    // Playback needs a finished recording; before stopRecord has read one, the result is empty.
    if (!path_ || !recording_) return {};
    // An empty recording is not written; the path is returned all the same.
    if (!recording_->isEmpty()) {
        QFile file(*path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(*recording_) != recording_->size()) {
            logger().error(QStringLiteral("Failed to write file: ") + file.errorString());
        } else {
            logger().info(QStringLiteral("Playback file written: ") + *path_);
        }
    }
    return *path_;
}

void WavFileManager::stopPlayback() const {
    if (!path_) return;
    QFile file(*path_);
    if (!file.exists()) {
        logger().info(QStringLiteral("Playback file does not exist: ") + *path_);
        return;
    }
    if (!file.remove()) {
        logger().error(QStringLiteral("Error while deleting file: ") + file.errorString());
        return;
    }
    logger().info(QStringLiteral("Playback file deleted: ") + *path_);
}
