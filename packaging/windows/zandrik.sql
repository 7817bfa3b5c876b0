-- What wixl cannot write, added to the installer's database by pack, one statement a line.
-- The folder of the program an earlier version installed, for a version that recorded none
-- (1.0.0): the component keeps its GUID from version to version, and Windows Installer knows
-- where each installed component's file is; of a file, the search gives its folder.
CREATE TABLE `CompLocator` (`Signature_` CHAR(72) NOT NULL, `ComponentId` CHAR(38) NOT NULL, `Type` SHORT PRIMARY KEY `Signature_`)
INSERT INTO `CompLocator` (`Signature_`, `ComponentId`, `Type`) VALUES ('EarlierProgram', '{8B3E52C4-7F1D-4A96-B0E2-6D5C1F4A7E93}', 1)
INSERT INTO `AppSearch` (`Property`, `Signature_`) VALUES ('FOUND_INSTALLDIR', 'EarlierProgram')
-- The style plugin of 1.0.0's Qt 6.4, which Qt 6.8 and later name otherwise (qwindowsvistastyle,
-- qmodernwindowsstyle), and would try to load as one of another Qt. It goes as the program is
-- installed, before this version's plugins are; where the earlier version's own removal missed
-- it (Wine's, which looks for 1.0.0 under Program Files), nothing of it is left. By its name:
-- Wine's installer takes no wildcards there.
INSERT INTO `RemoveFile` (`FileKey`, `Component_`, `FileName`, `DirProperty`, `InstallMode`) VALUES ('EarlierStyle', 'Program', 'qwindowsvistastyle.dll', 'd_styles', 1)
-- The properties that carry the folder reach the installing service of a per-machine install
-- started without administrator rights, or by a managed deployment, only when they are secure.
-- @secure@ is what wixl itself marks secure.
UPDATE `Property` SET `Value` = 'INSTALLDIR;FOUND_INSTALLDIR;@secure@' WHERE `Property` = 'SecureCustomProperties'
-- The same version once more, into another folder, would leave the first copy where it is: it
-- is refused, with its reason in the log (the properties' list at its end) and the installer's
-- failure (1603).
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('ExplainRefusal', 51, 'RefusalReason', 'Zandrik [ProductVersion] is already installed in [FOUND_INSTALLDIR], not in [INSTALLDIR]. To move it, remove it (msiexec /x [ProductCode]) and install it again with INSTALLDIR naming the new folder.')
INSERT INTO `InstallExecuteSequence` (`Action`, `Condition`, `Sequence`) VALUES ('ExplainRefusal', 'Installed AND NOT REMOVE AND FOUND_INSTALLDIR AND INSTALLDIR ~<> FOUND_INSTALLDIR', 1002)
INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('RefuseSecondCopy', 19, '', '[RefusalReason]')
INSERT INTO `InstallExecuteSequence` (`Action`, `Condition`, `Sequence`) VALUES ('RefuseSecondCopy', 'RefusalReason', 1003)
