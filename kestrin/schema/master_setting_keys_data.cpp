// The master setting keys as data: each key with its default value and the fixed row key it is
// created with, the same in every master file.

#include "kestrin/schema/master_setting_keys.h"

namespace kestrin {

namespace {

const MasterSettingDefault kPlainSettingKeys[] = {
    // General.
    {TRMasterDatabaseVersion, "0", "5f489ad8-8407-4097-a484-a4bfc4051019"},
    {TRNumberDialogue, "N", "fc159f19-6e87-433e-b332-89a90b67b0d3"},
    {TRPaperSize, "LETTER", "5a3fe41f-b4ca-4cff-b495-261134b53d81"},
    {TRScriptLayout, "NORMAL", "c33823b7-9096-4eb0-8f20-bbbdc6af293d"},
    {TRDefaultNewProductionUserDepartment, "", "c1bbde3e-9663-45c1-982c-3c38f5dc3b70"},
    {TRDefaultNewProductionUserTitle, "", "e9b0a122-70a0-43a8-af4b-f85181b69e27"},
    {TRDefaultStripBoardHoursPerDay, "8.0", "921456a0-6474-4685-8f70-f4d609ab128e"},
    {TRMaxDroppedPhotoDimension, "512", "532e83de-8406-4eb0-ac3e-7bc8aef3191b"},
    {TRAddNewElementsToSavedList, "N", "0ff62747-0962-4d0f-a10e-efb2244d2f47"},
    {TRAddNewParticipantsToSavedList, "Y", "6f509806-87dd-4936-bb3c-c7cb6834ee79"},
    {TRAddNewActorsToSavedList, "Y", "3f0a42c3-e21e-4501-a283-33d8c20e4b58"},
    {TRAddNewLocationsToSavedList, "Y", "507f8000-0ab5-48f0-ba3c-c4871341c756"},
    {KQSyncToDosToCalendar, "Y", "d92dcb08-26ea-4cf9-9fde-d4d8f39d389c"},
    {TRCombineToDoCalendarEvents, "N", "39a6a3bc-8516-4a67-a022-6a4cf196c0a1"},
    {TRKQRefreshedMasterDatabase, "N", "c72a3276-f95c-479c-a133-2416b5341581"},
    {TRKQRefreshedMasterDepartmentGroupDepartments, "N", "288ba71d-253c-40ef-b983-12d7a79eafb6"},
    {TRDefaultSceneBasedStripStyle, "0", "227aac99-66b4-4044-95f7-bdcfba0aa67b"},
    {TRDefaultNonSceneBasedStripStyle, "0", "661f4cae-c208-40d9-87b1-ac7c82c8f3d2"},
    // Whether edits of a production list are saved to the master list too.
    {TRBannerSaveToMaster, "Y", "eb99585c-f0e4-4cba-af1b-5563c878ee99"},
    {TRStripTypeSaveToMaster, "Y", "5ead9edb-019f-4788-a993-5445a3419154"},
    {TRStripStyleSaveToMaster, "Y", "4a0b2145-cfca-4caf-9956-c4f3f2c5dbc7"},
    {TRReportPickupSaveToMaster, "Y", "cbdb4b10-b259-4927-b830-f9d8b6a054df"},
    {TROnSiteSaveToMaster, "Y", "9f3d9a82-ff1c-4c34-b275-caa59cc6f4f7"},
    {TRDepartmentSaveToMaster, "Y", "ee5fd7d8-ec3e-44a6-bfd2-e4c56c2dd976"},
    {TRCallSheetCrewColorCodesSaveToMaster, "Y", "ee5fd7d8-zzzz-44a6-bfd2-e4c56c2dd976"},
    {TRTransporationSaveToMaster, "Y", "OSKELAR0-2000-0015-94c3-4d5f896b19e9"},
    {TRBumpSaveToMaster, "Y", "3e7b51c2-9a0d-4f6e-b8c4-27d5e1f0a963"},
    // Call sheets, scripts and the online service.
    {TRIncludeWalkieOnCallSheet, "Y", "53d663ed-0069-40d5-8124-4dcdedd623c2"},
    {TRIncludeEndOfDayBanner, "Y", "0ea27135-2e61-46dc-94c3-4d5f896b19e9"},
    {TRIncludeEpisodeNumberInSeries, "Y", "0ea27135-2e61-46dc-94c3-4d5f896b1910"},
    {TRIncludeWatermarkOnActorScripts, "Y", "0ea27135-0003-46dc-94c3-4d5f896b19e9"},
    {TRActorWatermarkType, "C", "0ea27135-0004-46dc-94c3-4d5f896b19e9"},
    {TRIncludeWatermarkOnCrewSides, "Y", "0ea27135-0005-46dc-94c3-4d5f896b19e9"},
    {TRStartingEpisodeCharacterNumber, "30", "0ea27135-0300-46dc-94c3-4d5f896b19e9"},
    {TRCheckForUpdatesOnOpeningFile, "N", "0ea27135-0001-46dc-94c3-4d5f896b19e9"},
    {TRPublishFrequency, "0", "0ea27135-0002-46dc-94c3-4d5f896b19e9"},
    {TRNumberOfAdvanceDays, "1", "0ea27135-3333-46dc-94c3-4d5f896b19e9"},
    {TRCallSheetLocationIncludeDescription, "Y", "0ea27135-3333-4000-94c3-4d5f896b19e9"},
    {TRCallSheetLocationIncludeGPSAddress, "Y", "0ea27135-3333-4001-94c3-4d5f896b19e9"},
    {TRCallSheetLocationIncludeDirections, "Y", "0ea27135-3333-4002-94c3-4d5f896b19e9"},
    {TRCallSheetLocationIncludeParking, "Y", "0ea27135-3333-4003-94c3-4d5f896b19e9"},
    {TRCallSheetLocationIncludeTransporation, "Y", "0ea27135-3333-4004-94c3-4d5f896b19e9"},
    {TRCallSheetLocationIncludeSubwayBus, "Y", "0ea27135-3333-4005-94c3-4d5f896b19e9"},
    {TRCallSheetUseCostumeTimeForActors, "Y", "0ea27135-3333-4008-94c3-4d5f896b19e9"},
    {TRCallSheetUseTravelToSet, "Y", "0ea27135-3333-4009-94c3-4d5f896b19e9"},
    {TRScriptSupervisorTitleUUID, "355bd034-801e-48bd-8457-ff9b12cced88",
     "0ea27135-3333-4006-94c3-4d5f896b19e9"},
    {TRContinuityDepartmentUUID, "e3145f7d-0801-4ad9-9093-aa1fbdfc1f3e",
     "0ea27135-3333-4007-94c3-4d5f896b19e9"},
};

const MasterSettingDefault kColorSettingKeys[] = {
    {TRDayBreakBackgroundColorRed, "190.0", "5acb03ad-a360-46ac-b6d8-5df8c94ef71a"},
    {TRDayBreakBackgroundColorGreen, "255.0", "5c52744c-340e-462c-ab19-a1c00880276e"},
    {TRDayBreakBackgroundColorBlue, "255.0", "e60c67f8-cee1-49ea-b3e4-57868b1a02b2"},
    {TRDayBreakBackgroundColorAlpha, "255.0", "1c488df5-9629-46ee-b19c-4c0f1844c538"},
    {TRDayBreakBorderColorRed, "190.0", "a1ae0622-4265-440f-9b8a-f8d7d77263a4"},
    {TRDayBreakBorderColorGreen, "255.0", "3edf9854-73dd-4aad-9c00-8ba342fffab0"},
    {TRDayBreakBorderColorBlue, "255.0", "0d757584-7fdd-43bb-a4f8-50e0b1cc6dd4"},
    {TRDayBreakBorderColorAlpha, "255.0", "22f652ff-ae60-45b3-8bf5-9f32ee347825"},
    {TRDayBreakTextColorRed, "0.0", "fddbbaed-4f3c-4b7b-9c3f-7cd1356ea440"},
    {TRDayBreakTextColorGreen, "0.0", "e9dfc328-7f31-40f5-9b5a-f47238c6cb14"},
    {TRDayBreakTextColorBlue, "0.0", "ee135939-aaa0-4468-8109-c5d7d605604d"},
    {TRDayBreakTextColorAlpha, "255.0", "1bb9c0a9-04e6-4948-bfc7-41513689c107"},
    {TREndOfDayBackgroundColorRed, "190.0", "3bca4335-fe07-4409-bb56-2d922c8c1660"},
    {TREndOfDayBackgroundColorGreen, "255.0", "3559f285-506a-4a2a-9e3b-48ab513557ba"},
    {TREndOfDayBackgroundColorBlue, "255.0", "667530a6-d631-4104-b99d-f72af5da9d85"},
    {TREndOfDayBackgroundColorAlpha, "255.0", "2d5f7f74-aebd-489d-8a14-a7e22ac8c80c"},
    {TREndOfDayBorderColorRed, "190.0", "a43793d9-f631-486a-86a0-6d58745959db"},
    {TREndOfDayBorderColorGreen, "255.0", "6e9cedad-4923-4940-8812-55a26fcb3449"},
    {TREndOfDayBorderColorBlue, "255.0", "2e2a9fe1-8d85-4959-9f88-a572d4b3e4d9"},
    {TREndOfDayBorderColorAlpha, "255.0", "bffddf24-146d-4fca-be8c-d9e29cd424b7"},
    {TREndOfDayTextColorRed, "0.0", "7316afb4-349a-4fa2-87dc-6fe20e7acd77"},
    {TREndOfDayTextColorGreen, "0.0", "3ee8d873-c01a-4914-a8a7-b6e3c987d6b3"},
    {TREndOfDayTextColorBlue, "0.0", "c10f4975-5cfa-4eda-8809-4b81301ed815"},
    {TREndOfDayTextColorAlpha, "255.0", "8da238ec-0f7f-41a4-882e-254accdb5e5d"},
    {TRBlockedBackgroundColorRed, "240.0", "f31f643e-a717-4731-9a95-82112c947fe2"},
    {TRBlockedBackgroundColorGreen, "255.0", "ef94e980-5ca6-48bf-a5d3-7ce31405d285"},
    {TRBlockedBackgroundColorBlue, "255.0", "cb99ee48-79e0-44b3-bcd4-7211f0a40d7c"},
    {TRBlockedBackgroundColorAlpha, "255.0", "01fa8731-9d1c-4c48-981a-1af1067603e5"},
    {TRBlockedBorderColorRed, "240.0", "4ec88534-90c4-4600-bc8c-b083c678f893"},
    {TRBlockedBorderColorGreen, "255.0", "bd18457f-af81-4393-94d4-d64cc83d353d"},
    {TRBlockedBorderColorBlue, "255.0", "95f7b4af-3fca-4261-a2a6-c5a3d609eaa8"},
    {TRBlockedBorderColorAlpha, "255.0", "60bb5002-fb37-48ea-8931-f979b9225d74"},
    {TRBlockedTextColorRed, "0.0", "5777ebb6-5995-4505-b31a-4ae82bbc1508"},
    {TRBlockedTextColorGreen, "0.0", "db604dd5-8b22-4b4e-843e-9991be23a40d"},
    {TRBlockedTextColorBlue, "0.0", "3e83b3e4-cf56-4970-8bc5-18c016b9707c"},
    {TRBlockedTextColorAlpha, "255.0", "39dcab38-20d5-4507-8ea3-6c410f256ae9"},
    {TREndOfBlockedBackgroundColorRed, "240.0", "320b7578-88da-4143-998c-2a51bacb11f7"},
    {TREndOfBlockedBackgroundColorGreen, "255.0", "7a62d276-73fb-4b4d-9ebf-88f50e110ddf"},
    {TREndOfBlockedBackgroundColorBlue, "255.0", "abb487b0-6705-43f6-b0bb-3deb89acd831"},
    {TREndOfBlockedBackgroundColorAlpha, "255.0", "93b55ec5-7026-4f62-aaed-0ca315f64ad2"},
    {TREndOfBlockedBorderColorRed, "240.0", "7f4d1215-e754-48cd-b449-19d8073d6e48"},
    {TREndOfBlockedBorderColorGreen, "255.0", "c74a0c95-1777-4513-8011-ad0241890f36"},
    {TREndOfBlockedBorderColorBlue, "255.0", "5aeaee91-9b3f-45ba-be07-2b87f6a6a5ff"},
    {TREndOfBlockedBorderColorAlpha, "255.0", "ebfac67c-abd3-4844-a106-993086862b58"},
    {TREndOfBlockedTextColorRed, "0.0", "890c6b76-0ec5-4e99-9677-ad86d8a177ca"},
    {TREndOfBlockedTextColorGreen, "0.0", "7ceb859e-8377-4880-aa53-ecfa2d00163e"},
    {TREndOfBlockedTextColorBlue, "0.0", "d6bbb1d5-3013-41e2-a0e9-20b866a1b2c4"},
    {TREndOfBlockedTextColorAlpha, "255.0", "73a295aa-7995-4174-964e-efd539c45af7"},
    {TRBannerBackgroundColorRed, "255.0", "77848044-c61e-48fe-9a3c-601b4e43f318"},
    {TRBannerBackgroundColorGreen, "255.0", "d1f355e3-c49f-42d9-ba30-4ade95a0fbee"},
    {TRBannerBackgroundColorBlue, "255.0", "0b7426f1-ef49-449f-9aba-3c28466d2753"},
    {TRBannerBackgroundColorAlpha, "255.0", "2eeddf9b-6899-4641-aff0-fdbbe3daf53c"},
    {TRBannerBorderColorRed, "0.0", "e8b8a27a-e498-45fe-b298-7e85dc75ff48"},
    {TRBannerBorderColorGreen, "0.0", "d2481d29-8990-44a4-8dbd-a4c245795e36"},
    {TRBannerBorderColorBlue, "0.0", "063a09e1-b2b8-4d65-9034-60bb9a69b38e"},
    {TRBannerBorderColorAlpha, "255.0", "8c519b32-665c-4a52-b28a-2270c17e6936"},
    {TRBannerTextColorRed, "0.0", "7c354da8-e327-403e-8f30-f4e3b579587f"},
    {TRBannerTextColorGreen, "0.0", "f89d5553-4fd9-4485-bd4c-7f95cb2c0281"},
    {TRBannerTextColorBlue, "0.0", "2c4c9385-5727-47fb-9833-7d2c81873290"},
    {TRBannerTextColorAlpha, "255.0", "92ac666a-5b74-4a5d-9cc1-b1670eeb7d2d"},
    {TRNonSceneBackgroundColorRed, "255.0", "96e1708c-2a38-4a1a-b928-5502f663f6ed"},
    {TRNonSceneBackgroundColorGreen, "255.0", "cc96e47e-4a46-43f1-af1c-4059c397eb13"},
    {TRNonSceneBackgroundColorBlue, "255.0", "1840ff1a-8ea4-42ff-9844-e8f97d6b7ecd"},
    {TRNonSceneBackgroundColorAlpha, "255.0", "9a507f3f-dbef-4693-a685-029ca16f3cd2"},
    {TRNonSceneBorderColorRed, "0.0", "7682fbee-6d63-4a66-baab-726e1d52bc21"},
    {TRNonSceneBorderColorGreen, "0.0", "e2b0e8ba-cc73-4258-9c37-b025cad323ea"},
    {TRNonSceneBorderColorBlue, "0.0", "0103e0f7-d83b-4508-ac0e-3625c40324d8"},
    {TRNonSceneBorderColorAlpha, "255.0", "e98c1450-5a5e-4ebb-b702-9249a5c331fd"},
    {TRNonSceneTextColorRed, "0.0", "c9ea916b-3167-45ca-ab3a-b46ea5d2c6c1"},
    {TRNonSceneTextColorGreen, "0.0", "52cdecb6-c0b2-42cc-9e4b-819dea3938b5"},
    {TRNonSceneTextColorBlue, "0.0", "1ae359d4-721e-4001-98da-17464c990a0a"},
    {TRNonSceneTextColorAlpha, "255.0", "3411c3dc-0cc5-4eb8-b604-2edc836c7c75"},
};

const MasterGroupSettingDefault kGroupSettingKeys[] = {
    {TRTravelStripType, "Travel", "05880262-fbe2-42de-8e29-1021a42d128b",
     "446fc9aa-f7f5-4531-a44b-52946bbf2d47"},
    {TRFittingStripType, "Fitting", "97d04575-8ea8-4493-814a-8b16ecd80c6e",
     "6c7fe555-9bf8-49f3-8143-dffd9b7cf9f5"},
    {TRDefaultDepartmentGroup, "To Shoot", "b69d1fb6-c33f-4593-b0a1-1cd53b9907dc",
     "bf61269b-9c23-446b-899a-f485e6b70aad"},
    {TRDefaultNonSceneDepartmentGroup, "Meeting", "99300aad-8f6f-442a-af1a-15266d77ae93",
     "35d63358-6d75-4edf-abcf-892ea3604f50"},
};

}  // namespace

std::span<const MasterSettingDefault> masterPlainSettingKeys() {
    return kPlainSettingKeys;
}

std::span<const MasterGroupSettingDefault> masterGroupSettingKeys() {
    return kGroupSettingKeys;
}

std::span<const MasterSettingDefault> masterColorSettingKeys() {
    return kColorSettingKeys;
}

}  // namespace kestrin
