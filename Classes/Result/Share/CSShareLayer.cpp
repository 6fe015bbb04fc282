/*
 * Fills a share job with the Changsha composer and hands it to ShareLayer, which clears an open
 * platform strip before the preview flow starts.
 */
#include "Result/Share/CSShareLayer.h"

#include "Result/Share/ShareImageLayer.h"
#include "Result/Share/ShareLayer.h"
#include "Result/Share/SharePictures.h"

// A null target is passed on as it is, and the whole running scene becomes the subject.
void CSShareLayer::showScreenshotShare(const SocialPlatforms& platforms, Node* target, ShotCallback onShot,
                                       Event<bool> finishEvent) {
    ShareLayer::getInstance()->doShowShareImage(platforms,
                                                {.compose = share::changShaResultView,
                                                 .target = target,
                                                 .onShot = std::move(onShot),
                                                 .flashes = false,
                                                 .buttonsClickIn = false},
                                                finishEvent);
}
